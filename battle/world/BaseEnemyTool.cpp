/*
 * Registers enabled enemy tools in one shared list and tells those near a weapon about it.
 * OnEnable and OnDisable maintain the list that CheckeEnemyDis searches.
 */
#include "battle/world/BaseEnemyTool.h"

#include <algorithm>

#include "framework/tool/MathTool.h"

std::vector<engine::Ref<BaseEnemyTool>>& BaseEnemyTool::AllTools() {
  // Created on the first call, so it does not depend on the order of static initialisation.
  static std::vector<engine::Ref<BaseEnemyTool>> tools;
  return tools;
}

void BaseEnemyTool::OnEnable() {
  ComponentSimplify::OnEnable();
  AllTools().push_back(engine::Ref<BaseEnemyTool>(this));
}

void BaseEnemyTool::OnDisable() {
  ComponentSimplify::OnDisable();
  auto& tools = AllTools();
  const auto found = std::find_if(tools.begin(), tools.end(), [this](const auto& tool) { return tool.Raw() == this; });
  if (found != tools.end()) tools.erase(found);
}

void BaseEnemyTool::CheckeEnemyDis(const engine::Ref<engine::Transform>& ts, float checkdis) {
  const engine::Transform* target = ts.Get();
  if (!target) return;
  const std::vector<engine::Ref<BaseEnemyTool>> snapshot = AllTools();
  for (const engine::Ref<BaseEnemyTool>& tool : snapshot) {
    const auto& listed = AllTools();
    // Checked against the current list before each call, since an earlier handler may have changed
    // it. Tools enabled during the walk wait for the next one.
    if (std::find(listed.begin(), listed.end(), tool) == listed.end() || !tool) continue;
    const float distance = BrimelFrame::Tool::MathTool::GetXZDistance(tool->transform()->position(), ts->position());
    // A tool at exactly checkdis is still told.
    if (distance <= checkdis) tool->OnToughPlayerWeapon(ts);
  }
}
