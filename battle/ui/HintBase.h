#pragma once
// A short floating word over a battle target: placed at the target's canvas point, it rises in the
// world (fading with isFadeOut) and goes back to the instance pool when the rise ends, without
// being hidden first (the pool's release deactivates it).

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Sequence.h"

namespace Vostrelin {

enum class HintType : int32_t { Invincible = 0 };

class HintBase : public engine::Behaviour {
 public:
  float moveY = 60;
  float time = 2;
  runtime::tween::Ease easeType = runtime::tween::Ease::Linear;
  bool isFadeOut = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::Camera> camUI;

  virtual void Init(const engine::Ref<engine::Transform>& tr);
  virtual void OnCreate();
  virtual void InitAnim();
  void EndCallback();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<runtime::tween::Sequence> sequence_;
  engine::Ref<engine::Camera> mainCamera_;
};

class HintInvincible : public HintBase {};

}  // namespace Vostrelin
