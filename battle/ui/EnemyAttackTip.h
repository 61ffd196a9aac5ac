#pragma once
// Base of the warning icons over an attacking enemy: while the holder's object is active the
// warning stands at its canvas point; when the holder goes away while the icon ("Icon", root) is
// shown, it hides the icon and recycles itself. With the icon hidden it waits for the rules.
//
// The icon's anchored position in the template is kept at creation, so every Init places it at
// template position + offset and a pooled warning does not drift.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Vostrelin {

class EnemyAttackTip : public engine::Behaviour {
 public:
  engine::Vector3 size = engine::Vector3::One();
  engine::Ref<engine::Transform> _holder;
  float showTime = 0;
  engine::Ref<engine::Camera> camUI;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> root;
  int32_t tid = -1;

  virtual void Init(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset, engine::Vector3 newSize);
  virtual void RecycleSelf();

 protected:
  void Awake() override;
  void Update() override;

  // Stores holder and size, scales the icon and puts it at its template place + offset.
  void Place(const engine::Ref<engine::Transform>& holder, engine::Vector2 offset, engine::Vector3 newSize);
  // Hands the widget back to the instance pool (no limit, no destruction, left where it is).
  void Release();

 private:
  engine::Vector2 rootTemplatePos_;
  engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace Vostrelin
