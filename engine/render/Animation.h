#pragma once
// The clip-list animation player: named clips, the first one the default. Nothing moves; a clip
// plays from Play until Stop, or until a test ends it (FinishClip), and every play is recorded.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
 public:
  std::vector<std::string> clips;

  // The first clip; false (with a warning) when there is none.
  bool Play();
  // False (with a warning, nothing changes) for a clip the list does not hold.
  bool Play(std::string_view clip);
  bool IsPlaying(std::string_view clip) const { return !playing_.empty() && playing_ == clip; }
  bool isPlaying() const { return !playing_.empty(); }
  void Stop() { playing_.clear(); }

  // Test hook: the playing clip reached its end.
  void FinishClip() { Stop(); }
  // Every clip started, in order.
  const std::vector<std::string>& played() const { return played_; }

 private:
  std::string playing_;
  std::vector<std::string> played_;
};

}  // namespace engine
