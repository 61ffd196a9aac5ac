// The touch line drawing component, registered so that scenes and object templates carry it.

#include "battle/touch/text.h"
#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"

namespace {

const engine::RecordRegistration<HotFix_Vostre::text> lineDrawing("HotFix_Vostre.text", [](auto& r) {
  r.Field("onclickcount", &HotFix_Vostre::text::onclickcount).Field("m_listray", &HotFix_Vostre::text::m_listray);
});

}  // namespace
