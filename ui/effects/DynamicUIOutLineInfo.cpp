/*
 * Lets a tester tune outline width by touch. Update turns the finger count into a signed step,
 * UpdateWithValeu applies it to the outlines found in the scene, and the width it stores is what
 * GizmosWithInfo prints.
 */
#include "ui/effects/DynamicUIOutLineInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectFinds.h"
#include "support/lang/Format.h"
#include "support/lang/ToText.h"
#include "ui/effects/UIOutline.h"

namespace BrimelFrame {

void DynamicUIOutLineInfo::Update() {
  const int32_t touches = engine::Input::touchCount();
  // The rate is 2 per second: a frame of 0.02 s changes the multiple by 0.04.
  if (touches == 2) UpdateWithValeu(-2 * engine::Time::deltaTime());
  if (touches == 3) UpdateWithValeu(2 * engine::Time::deltaTime());
}

void DynamicUIOutLineInfo::UpdateWithValeu(float delta) {
  const auto outlines = engine::FindObjectsOfType<UIOutline>();
  // Protects front() below, which needs at least one element; width keeps its last value.
  if (outlines.empty()) return;
  // The first outline sets the base, so outlines with different multiples all become equal. From
  // 0.03, a step of -0.04 stops at 0.
  width = std::max(outlines.front()->GetMutipleLineWidth() + delta, 0.0f);
  for (const auto& outline : outlines) outline->SetMutipleOutLineWidth(width);
  engine::Log::Warning("UpdateWithValeu ===================== width " + support::lang::ToText(width));
}

void DynamicUIOutLineInfo::GizmosWithInfo() {
  engine::GUI::Label({100, 150, 100, 200}, support::lang::Format("OutLineMutiple= {0}", width), style);
}

}  // namespace BrimelFrame
