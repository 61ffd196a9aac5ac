// The outline effect, registered so that object templates carry it with its settings.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "ui/effects/UIOutline.h"

namespace {

using BrimelFrame::UIOutline;

const engine::RecordRegistration<UIOutline> outline("BrimelFrame.UIOutline", [](auto& r) {
  r.Field("mOutlineColor", &UIOutline::mOutlineColor)
      .Field("OutlineWidth", &UIOutline::OutlineWidth)
      .Field("OutlineWidthMutiple", &UIOutline::OutlineWidthMutiple)
      .Field("RenderQueneOrder", &UIOutline::RenderQueneOrder)
      .Field("MUseSingleMat", &UIOutline::MUseSingleMat)
      .Field("InMask", &UIOutline::InMask);
});

}  // namespace
