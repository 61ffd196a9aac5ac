/*
 * Shows an error text in one reused panel. The canvas, panel and text are kept in statics and
 * filled on demand, so a call that stops early for lack of a canvas or template can succeed later.
 */
#include "startup/GameErrorTip.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"

namespace BrimelFrame::Startup {

void GameErrorTip::ShowErrorInfo(const std::string& errorInfo) {
  if (!m_canvas) m_canvas = engine::SceneObject::Find(kCanvasName);
  if (!m_canvas) return;
  const engine::Ref<engine::Transform>& canvas = m_canvas->transform();
  if (!mTopErrorPanel) {
    const auto prototype = engine::Resources::Load<engine::ObjectTemplate>(kPanelTemplate);
    if (!prototype) {
      engine::Log::Error(std::string("GameErrorTip: no built-in template ") + kPanelTemplate);
      return;
    }
    mTopErrorPanel = engine::Instantiate(prototype, canvas);
    if (!mTopErrorPanel) return;
    m_errorInfoTxt = mTopErrorPanel->GetComponentInChildren<engine::Text>(true);
  }
  const engine::Ref<engine::Transform>& panel = mTopErrorPanel->transform();
  // The canvas may have been looked up anew since the panel was made, so the panel moves to the
  // current one.
  if (panel->parent() != canvas) panel->SetParent(canvas, false);
  panel->SetAsLastSibling();
  panel->SetLocalScale(engine::Vector3::One());
  if (m_errorInfoTxt) m_errorInfoTxt->SetText(errorInfo);
  // Activated last, so the panel does not appear with the previous message.
  mTopErrorPanel->SetActive(true);
}

}  // namespace BrimelFrame::Startup
