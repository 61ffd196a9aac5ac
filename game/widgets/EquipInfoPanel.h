#pragma once
// The equipment information panel: a press anywhere on it closes it with both information parts.

#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class EquipInfoPanel : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::SceneObject> equipInfo;
  engine::Ref<engine::SceneObject> selectedInfo;

  void OnPointerDown(engine::PointerEventData& eventData) override;
};
