#pragma once
// Fits a UI rect to the screen's safe area at start. A tall screen (height / width at least 2)
// that reports no cut-out gets its top lowered by (height / width - 1) * 63 units instead.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

class SafeArea : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  bool OpenWXSafeArea = false;  // kept for the templates; nothing reads it

  void NormalSafeArea();
  void WXSafeArea() {}

 protected:
  void Start() override;
};

// Anchors its rect to the safe area when created.
class AreaRaw : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;

 protected:
  void Awake() override;
};
