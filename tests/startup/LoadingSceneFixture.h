#pragma once
// The app's first scene on the in-memory load mode and the in-process hot-update runtime. The
// built-in resources hold the main scene "NewHotMain" (one object, "HotGameManager") for the
// preloader to load.

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "platform/MyChannelAdapter.h"
#include "startup/LoadingPanel.h"
#include "startup/StartupRoad.h"
#include "startup/StartupScenes.h"
#include "tests/fixtures/HotStoreFixture.h"

namespace vostre::test {

class LoadingSceneFixture : public HotStoreFixture {
 protected:
  static constexpr const char* kMainScene = R"({"name": "NewHotMain", "objects": [{"name": "HotGameManager"}]})";

  void SetUp() override {
    HotStoreFixture::SetUp();
    // The set-up fetches the purchase-report rules once a run, on the adapter of this world.
    BrimelFrame::Platform::MyChannelAdapter::ResetRunState();
    resources.Write("NewHotMain.scene", kMainScene);
  }

  // Writes the bundles and loads the first scene: its set-up and the loading screen's wake run
  // inside the load; the road starts at the screen's start, in the next frame.
  void LoadFirstScene() {
    WriteBundles();
    BrimelFrame::Startup::StartupScenes::Register();
    engine::SceneManager::LoadScene(BrimelFrame::Startup::StartupScenes::kFirstScene);
    const auto object = engine::SceneObject::Find(BrimelFrame::Startup::StartupScenes::kLoadingPanelPath);
    ASSERT_TRUE(object);
    panel = object->GetComponent<BrimelFrame::Startup::LoadingPanel>();
    ASSERT_TRUE(panel);
  }

  vostre::app::StartupRoad& road() { return panel->road(); }

  engine::Ref<BrimelFrame::Startup::LoadingPanel> panel;
};

}  // namespace vostre::test
