#pragma once
// Draws a line behind a hand that its parent's clip "HandD" moves, as if the hand drew on paper:
// while the clip plays and the parent has left its start point by more than 1 unit, each frame
// adds the object's world position as the line's newest point; otherwise the line is empty, and a
// clip that ended is played again.
//
// It starts no tweens of its own. When it goes away it kills and completes the tweens aimed at its
// own object or its parent (their objects and components), so that whatever animated the hand
// ends in its final state; tweens elsewhere are left running.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animation.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class DrawPaper : public engine::Behaviour {
 public:
  static constexpr const char* kClip = "HandD";
  static constexpr float kStartDistance = 1;

  engine::Ref<engine::Animation> m_ani;
  engine::Ref<engine::LineRenderer> m_line;
  int32_t index = 0;
  engine::Vector3 currentPosition;

  void PaperFade();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DrawLine(int32_t points);

  engine::Ref<engine::SceneObject> parent_;
};
