/*
 * Settles at start which view the area closes, then casts a ray on each click to see what lies on
 * top. A name set before Start is kept.
 */
#include "ui/components/ClosePanel.h"

#include <vector>

#include "engine/events/RaycastResult.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIManager.h"

namespace BrimelFrame::UI {

namespace {

std::string WithoutClones(std::string name) {
  static const std::string kClone = "(Clone)";
  // The search goes on from the erased spot, where the rest of the name has moved up:
  // "Shop(Clone)(Clone)" becomes "Shop".
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
  return name;
}

}  // namespace

void ClosePanel::Start() {
  if (m_UseClickToClosePanel && m_panelName.empty()) m_panelName = WithoutClones(sceneObject()->GetName());
}

void ClosePanel::OnPointerClick(engine::PointerEventData& eventData) {
  if (!m_UseClickToClosePanel || m_panelName.empty()) return;
  const engine::Ref<engine::EventSystem> system = engine::EventSystem::current();
  if (!system) return;
  std::vector<engine::RaycastResult> hits;
  system->RaycastAll(eventData, hits);
  if (!hits.empty() && hits.front().gameObject == sceneObject()) UIManager::HideView(m_panelName);
}

}  // namespace BrimelFrame::UI
