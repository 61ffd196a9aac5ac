// The equipment widgets, registered so that object templates carry them with their references.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "game/widgets/EquipInfoPanel.h"
#include "game/widgets/EquipItem.h"
#include "game/widgets/EquipSelectPanel.h"
#include "game/widgets/FixedEquipContent.h"

namespace {

using Vostrelin::EquipItem;

// Registers references to the parts of one equipment cell. The constant is never read:
// constructing it at program start does the work, as with the others below.
const engine::RecordRegistration<EquipItem> equipItem("Vostrelin.EquipItem", [](auto& r) {
  r.Field("bg", &EquipItem::bg)
      .Field("icon", &EquipItem::icon)
      .Field("selectMask", &EquipItem::selectMask)
      .Field("btnSelf", &EquipItem::btnSelf)
      .Field("lockIcon", &EquipItem::lockIcon)
      .Field("equipRoot", &EquipItem::equipRoot)
      .Field("starContent", &EquipItem::starContent)
      .Field("stars", &EquipItem::stars);
});
// The class name is qualified because only EquipItem has a using declaration here; the two classes
// after this one live outside that namespace, and their registered names carry no prefix either.
const engine::RecordRegistration<Vostrelin::EquipSelectPanel> selectPanel(
    "Vostrelin.EquipSelectPanel", [](auto& r) { r.Field("rect", &Vostrelin::EquipSelectPanel::rect); });
const engine::RecordRegistration<EquipInfoPanel> infoPanel("EquipInfoPanel", [](auto& r) {
  r.Field("equipInfo", &EquipInfoPanel::equipInfo).Field("selectedInfo", &EquipInfoPanel::selectedInfo);
});
// The text and the member pointer are independent, so renaming the member in code leaves the
// registered field name unchanged.
const engine::RecordRegistration<FixedEquipContent> fixedContent(
    "FixedEquipContent", [](auto& r) { r.Field("content", &FixedEquipContent::content); });

}  // namespace
