#pragma once
// A reward icon: a UI widget whose flight from where the reward shows up to the caller's target is
// one tween sequence, built by each Init and ended by OnComplete, which calls the caller back once.
// The kinds recycle their object to the instance pool at the end. A second Init during a flight
// kills it without completing it: only the newer callback is ever called.
//
// The sequence is aimed at the widget's transform, so a destroyed widget stops it quietly.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "framework/ComponentSimplify.h"
#include "game/widgets/RewardItemType.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Sequence.h"

namespace Vostrelin {

class RewardItem : public BrimelFrame::ComponentSimplify {
 public:
  using Callback = std::function<void()>;

  // Tuning, set on each kind's object template.
  float flyOutTime = 0;
  float flyTime = 0;
  float minFlyOutDistance = 0;
  float maxFlyOutDistance = 0;
  engine::Vector3 startSize = engine::Vector3::One();
  engine::Vector3 endSize = engine::Vector3::One();
  runtime::tween::Ease easeType = runtime::tween::Ease::OutQuad;
  float delayTiem = 0;
  bool isStartFight = false;

  // The base flight: a fly-out in a random direction, lasting flyOutTime + delayTiem * delay * 2,
  // then the move to `to` joined by the scale to endSize, then OnComplete. Positions are world.
  virtual void Init(engine::Vector3 from, engine::Vector3 to, float delay, Callback completeCallback = nullptr);
  // Calls the held callback once and forgets it.
  virtual void OnComplete();

  RewardItemType rewardType() const { return type; }
  const std::shared_ptr<runtime::tween::Sequence>& sequence() const { return _sequence; }

 protected:
  explicit RewardItem(RewardItemType kind) : type(kind) {}

  // Drops the flight: its callback holds the widget, so a kept sequence would keep it alive.
  void OnBeforeDestroy() override;

  void FetchRect();
  // Kills the running flight without completing it and starts an empty one aimed at the widget.
  runtime::tween::Sequence& RestartSequence();
  // Keeps the callback (replacing the held one) and shows the object.
  void Arm(Callback completeCallback);
  // Steps 1 to 6 of the base flight: scale, callback, show, a new sequence, `from`, the fly-out.
  void BeginFlight(engine::Vector3 from, float delay, Callback completeCallback);
  // The virtual OnComplete at the end of the sequence built so far.
  void AppendCompletion();

  std::shared_ptr<runtime::tween::Sequence> _sequence;
  int32_t _rewardCount = 0;
  RewardItemType type;
  engine::Ref<engine::RectTransform> rectTransform;

 private:
  Callback completeCallback_;
};

// The kinds that hand their object back to the instance pool once the callback has run.
class RecyclingRewardItem : public RewardItem {
 public:
  void OnComplete() override {
    RewardItem::OnComplete();
    Recycle();
  }

 protected:
  using RewardItem::RewardItem;
};

}  // namespace Vostrelin
