/*
 * Registers newFont as a record field and overwrites the fonts of the texts it finds, without
 * saving the old ones.
 */
#include "ui/localization/ChangeFont.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace {

const engine::RecordRegistration<ChangeFont> registration("ChangeFont", [](auto& r) { r.Field("newFont", &ChangeFont::newFont); });

}  // namespace

void ChangeFont::ChangeTextFont() {
  for (const auto& text : GetComponentsInChildren<engine::Text>(true)) text->SetFont(newFont);
}
