#pragma once
// A debug aid: two fingers thin every outline on the screen, three thicken it, and a label shows
// the width multiple. A debug caller drives its operations each frame.

#include <string>

#include "engine/ui/GUI.h"

namespace BrimelFrame {

class DynamicUIOutLineInfo {
 public:
  float width = 0;
  engine::GUIStyle style{30, engine::FontStyle::Bold};

  void Update();
  // Gives every active outline the first one's multiple plus delta, never below 0.
  void UpdateWithValeu(float delta);
  void GizmosWithInfo();
};

}  // namespace BrimelFrame
