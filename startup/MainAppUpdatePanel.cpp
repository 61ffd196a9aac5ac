/*
 * Runs the panel in two states: OnEnter shows the request with its confirm button, and the click
 * swaps that button for the progress slider and hands the package to AppUpdate. The panel keeps no
 * progress of its own; UpdateShow reads it from AppUpdate on each call. Child widgets are tested
 * before use, so a template lacking one still works with the rest.
 */
#include "startup/MainAppUpdatePanel.h"

#include <cmath>

#include "assets/VersionInfo.h"
#include "assets/abframe/ABManager.h"
#include "engine/core/Log.h"
#include "startup/AppUpdate.h"

namespace BrimelFrame::ABFrame {

// Halves round away from zero: 0.125 becomes 12.5 and then "13%".
std::string PercentText(float progress) {
  return std::to_string(static_cast<int64_t>(std::round(static_cast<double>(progress) * 100.0))) + "%";
}

MainAppUpdatePanel::MainAppUpdatePanel(engine::Ref<engine::SceneObject> sceneobject)
    : _sceneobject(std::move(sceneobject)) {}

void MainAppUpdatePanel::OnEnter(const CDNABUpdateInfo& updateInfo) {
  _view = UI::ViewElementBase::New<MainAppUpdatePanelViewElement>(_sceneobject);
  if (_view->m_AppProgressSlider_Slider) _view->m_AppProgressSlider_Slider->sceneObject()->SetActive(false);
  if (const auto& button = _view->m_NewVersioConfirm_Btn) {
    button->sceneObject()->SetActive(true);
    // The listener holds a bare this, so the panel has to outlive the button's clicks.
    button->onClick.AddListener([this] { OnNewVersionClick(); });
  }
  if (_sceneobject) _sceneobject->SetActive(true);
  if (_view->m_Content_Txt) _view->m_Content_Txt->SetText(kContentText);
  _updateInfo = updateInfo;
}

// Bundle code 120 ends the address in "/120.apk"; the code comes from the info stored by OnEnter,
// so before that call it is the default one.
std::string MainAppUpdatePanel::PackageAddress() const {
  const engine::Ref<VersionInfo> version = ABManager::MVersionInfo();
  const VersionPlatformInfo* platform = version ? version->GetCurPlatformInfo() : nullptr;
  if (!platform) return {};
  return platform->CDNUrl + version->PackageName() + "/" + std::to_string(_updateInfo.UpdateBundleCode) + ".apk";
}

void MainAppUpdatePanel::OnNewVersionClick() {
  if (_view->m_AppProgressSlider_Slider) _view->m_AppProgressSlider_Slider->sceneObject()->SetActive(true);
  if (_view->m_NewVersioConfirm_Btn) _view->m_NewVersioConfirm_Btn->sceneObject()->SetActive(false);
  const std::string address = PackageAddress();
  engine::Log::Info("OnNewVersionClick " + LoggableAddress(address));
  if (address.empty()) {
    engine::Log::Error("OnNewVersionClick: no platform settings, so no package address");
    return;
  }
  // An empty SHA-256 is passed as no digest at all, which keeps it distinct from a digest to
  // compare with.
  std::optional<std::string> digest;
  if (!_updateInfo.UpdatePackageSha256.empty()) digest = _updateInfo.UpdatePackageSha256;
  AppUpdate::Instance().CheckUpdate(address, _updateInfo.UpdateBundleCode, std::move(digest));
  // Refreshes text and slider at once, so the newly shown bar doesn't wait for the next frame's
  // call.
  UpdateShow();
}

void MainAppUpdatePanel::UpdateShow() {
  // Calls before OnEnter are harmless, as the view exists only from then on.
  if (!_view) return;
  const float progress = AppUpdate::Instance().DownLoadProgress();
  if (_view->m_Progress_Txt) _view->m_Progress_Txt->SetText(PercentText(progress));
  if (_view->m_AppProgressSlider_Slider) _view->m_AppProgressSlider_Slider->SetValue(progress);
}

}  // namespace BrimelFrame::ABFrame
