#pragma once
// The equipment selection panel of the hot-update screens: it shows and hides itself; Init and
// Refresh have nothing to do.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace Vostrelin {

class EquipSelectPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rect;

  void Init() {}
  void Refresh() {}
  void OnShow() { sceneObject()->SetActive(true); }
  void OnHide() { sceneObject()->SetActive(false); }
};

}  // namespace Vostrelin
