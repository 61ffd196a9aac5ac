#pragma once
// A tooltip trigger on a UI element: a click opens the hot-update view "CommonHint" with 1 or 0
// (isTop), the text and the pointer's screen position.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

class HintAble : public engine::Behaviour {
 public:
  static constexpr const char* kView = "CommonHint";

  std::string hintMsg;
  bool isTop = false;

  void OnClick();
  void OnPointerDown() {}

 protected:
  void Awake() override;

 private:
  engine::tasks::Task<void> ShowHint();
};

}  // namespace Vostrelin
