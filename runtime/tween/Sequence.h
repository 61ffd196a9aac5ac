#pragma once
// A timeline of nested tweens and callbacks. Each nested tween takes a slot from its insert time
// for its delay plus all its loops; the sequence lasts until the last slot or callback ends. The
// timeline runs linearly (the sequence's ease is not used); loops restart or run back and forth
// (incremental loops restart).
//
// Building: Append puts a tween after everything so far; Join starts it with the tween added
// last; Insert places it at a time; Prepend shifts everything by its length and puts it first.
// Intervals and callbacks work the same way. Only a fresh tween can be added (not started, not
// killed, not nested elsewhere), and only to a sequence that has not started and is not nested
// itself; anything else raises InvalidOperationError.
//
// Running: a nested tween is untouched until the timeline reaches its slot; it then starts up
// (captures its start value) and follows the timeline, its callbacks firing as it goes. Going
// forward, slots are visited in order of their start time; going back (yoyo), in reverse. A
// callback fires each time the timeline passes its time, in either direction. A restart loop
// first puts every nested tween back to its start (without callbacks).

#include <memory>
#include <vector>

#include "runtime/tween/Tween.h"

namespace runtime::tween {

class Sequence final : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
  Sequence& Prepend(const std::shared_ptr<Tween>& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float time, TweenCallback callback);

  size_t NestedCount() const;

 protected:
  void Startup() override;
  Outcome Render(Point from, Point to, Move move, const Drive& drive) override;
  void KillNested(bool silently) override;
  void RearmNested() override;

 private:
  struct Item {
    float start = 0;
    float length = 0;
    std::shared_ptr<Tween> tween;  // null for a callback
    TweenCallback callback;
  };

  void CheckOpen() const;
  float Nest(const std::shared_ptr<Tween>& tween);
  void Place(float start, const std::shared_ptr<Tween>& tween);
  void Shift(float seconds);
  float EffectiveTime(Point point) const;
  // Moves the playhead to `to`; beforeStart leaves it before the timeline's start (a rewind), so
  // that what lies at time 0 is passed again.
  Outcome Traverse(float to, Move move, const Drive& drive, bool beforeStart);

  std::vector<Item> items_;
  float lastPlaced_ = 0;
  // Where the timeline was last shown; before its start after a rewind.
  float playhead_ = 0;
  bool beforeStart_ = true;
};

}  // namespace runtime::tween
