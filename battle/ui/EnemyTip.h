#pragma once
// The arrow at the screen edge that points at an enemy outside the view. For its first 3 frames
// after targeting it only waits; then it sits at the enemy's canvas point clamped into the canvas
// (50 units inside the sides, 100 inside top and bottom) with "root" turned toward the enemy. It
// hands itself back once the enemy is gone, inactive or visible to a camera.
//
// The clamp box comes from the canvas scaler's reference width and the screen; it is taken at
// creation and again at each new target, so a pooled arrow follows a resolution change.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace Vostrelin {

class EnemyTip : public engine::Behaviour {
 public:
  static constexpr int32_t kWaitFrames = 3;
  static constexpr float kSideMargin = 50;
  static constexpr float kTopMargin = 100;

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::Behaviour> target;  // the enemy's renderer
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Camera> gameCamera;
  engine::Ref<engine::Camera> gameUICamera;
  engine::Ref<engine::RectTransform> canvas;
  float posYMax = 0;
  float posXMax = 0;
  int32_t frame = kWaitFrames;

  // Re-targets the arrow: waits again, hides the arrow's parts and shows the widget.
  void Init(const engine::Ref<engine::Behaviour>& renderer);
  void SetUIPos();
  // Places the arrow at a screen point, shifted so that the arrow stays whole on the screen.
  void SetRightPos(engine::Vector2 curPos);
  float GetScaleFactor() const;

  // curPos shifted so that curPos +- half lies on a screen of that size: a left (bottom)
  // overflow first, else a right (top) one.
  static engine::Vector2 KeptOnScreen(engine::Vector2 curPos, engine::Vector2 half, engine::Vector2 screen);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TakeClampBox();
  void Recycle();
  // Turns root's up along the direction; a zero direction keeps the rotation.
  void PointRoot(engine::Vector2 direction);
};

}  // namespace Vostrelin
