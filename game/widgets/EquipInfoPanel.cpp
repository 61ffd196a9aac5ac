/*
 * Switches off both information parts, where set, before the panel itself.
 */
#include "game/widgets/EquipInfoPanel.h"

void EquipInfoPanel::OnPointerDown(engine::PointerEventData&) {
  if (equipInfo) equipInfo->SetActive(false);
  if (selectedInfo) selectedInfo->SetActive(false);
  sceneObject()->SetActive(false);
}
