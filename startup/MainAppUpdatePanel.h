#pragma once
// The app-update panel: asks the player to install the newest version and, once confirmed, shows
// the package download's progress. The loading screen calls UpdateShow every frame while it exists.

#include <memory>
#include <string>

#include "assets/CDNABUpdateInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "startup/MainAppUpdatePanelViewElement.h"

namespace BrimelFrame::ABFrame {

class MainAppUpdatePanel {
 public:
  static constexpr const char* kContentText = "当前游戏版本已落后,请安装最新版";

  explicit MainAppUpdatePanel(engine::Ref<engine::SceneObject> sceneobject);
  // The confirm button calls back into this object, so it stays where it was made.
  MainAppUpdatePanel(const MainAppUpdatePanel&) = delete;
  MainAppUpdatePanel& operator=(const MainAppUpdatePanel&) = delete;

  void OnEnter(const CDNABUpdateInfo& updateInfo);
  void UpdateShow();

  const MainAppUpdatePanelViewElement* view() const { return _view.get(); }
  // CDNUrl + package name + "/" + UpdateBundleCode + ".apk"; empty without platform settings.
  std::string PackageAddress() const;

 private:
  void OnNewVersionClick();

  engine::Ref<engine::SceneObject> _sceneobject;
  std::unique_ptr<MainAppUpdatePanelViewElement> _view;
  CDNABUpdateInfo _updateInfo;
};

// round(p x 100) + "%", as the progress texts of start-up write a share.
std::string PercentText(float progress);

}  // namespace BrimelFrame::ABFrame
