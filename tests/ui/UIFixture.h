#pragma once
// The window manager over the real instance pool, resource cache and bundle manager (bundles served
// from memory), an in-process hot-update module whose view classes record their calls, a host view
// class, the built-in loading overlay, and a scene with the two canvases and the two cameras.
//
// Templates, each in a bundle of its own so that its first load takes frames: the views Demo, Other,
// Third (hot classes), HostDemo (host class), Orphan (no class anywhere), NotView (a hot class that
// is no view) and the mask panel. Instances are named "<template>(Clone)".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "assets/hotload/HotAssembly.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/HotStoreFixture.h"
#include "tests/ui/RecordingView.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/UIManager.h"
#include "ui/UISceneRoots.h"

namespace vostre::test {

class NotAView : public runtime::hotrt::HotObject {};

class UIFixture : public HotStoreFixture {
 protected:
  using UIManager = BrimelFrame::UI::UIManager;
  using ViewPtr = UIManager::ViewPtr;

  static std::string ViewPath(const std::string& name) { return "Assets/Prefabs/UI/InnerView/" + name + ".prefab"; }

  void SetUp() override {
    HotStoreFixture::SetUp();
    RecordingView::Journal().clear();
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      for (const char* name : {"Demo", "Other", "Third"}) {
        registrar.Class<RecordingView>(std::string("HotFix_Vostre.UI_Hot.") + name).Constructor<>();
      }
      registrar.Class<NotAView>("HotFix_Vostre.UI_Hot.NotView").Constructor<>();
      return true;
    });
    std::filesystem::create_directories(resources.File("UILoading"));
    resources.Write("UILoading/UILoadingVIew.prefab",
                    R"({"name": "UILoadingVIew", "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 100, "y": 50}}},
                                                                 {"type": "Image"}]})");
    for (const char* name : {"Demo", "Other", "Third", "HostDemo", "Orphan", "NotView"}) {
      Template(name, std::string(R"({"name": ")") + name + R"(", "children": [{"name": "root"}]})");
    }
    Template("MaskRaycastPanel", MaskPanelTemplate());
    File("hotfix", kModulePath, ModuleEnvelope());
    StartStore();
    BrimelFrame::ABFrame::ResourceManager::Instance()->Init();
    BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
    ASSERT_TRUE(Run(BrimelFrame::ABFrame::HotAssembly::LoadAssembly("HotFix_Vostre")));
    Mode().waitFrames = 2;  // a view's first load takes two frames

    BrimelFrame::UI::UISceneRoots::Create();
    canvas = engine::SceneObject::Find("Canvas");
    Manager();  // made before the journal starts
    RecordingView::Journal().clear();
  }

  virtual std::string MaskPanelTemplate() const {
    return R"({"name": "MaskRaycastPanel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}},
        {"type": "BrimelFrame.UI.MaskRaycastImg"}]})";
  }

  void Template(const std::string& name, const std::string& json) {
    engine::BundleWriter writer(name);
    writer.AddAsset(ViewPath(name), engine::AssetKind::Template, json);
    StoreFixture::Catalogue(ViewPath(name), name, ViewPath(name));
    Bundle(writer, name);
  }

  static UIManager& Manager() { return *UIManager::Instance(); }
  static std::vector<std::string>& Journal() { return RecordingView::Journal(); }
  static int Noted(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
  }

  ViewPtr Show(const std::string& name, bool hot = true, support::lang::Box param = {}) {
    return Run(UIManager::ShowView(name, hot, std::move(param)));
  }

  // Past the views' open or close animation (0.3 s).
  void StepPastAnimation() { world.Step(24); }

  // The names of the canvas's children, in sibling order.
  std::vector<std::string> CanvasChildren() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < canvas->transform()->childCount(); ++i) names.push_back(canvas->transform()->GetChild(i)->GetName());
    return names;
  }
  bool ErrorLogged(const std::string& text) const { return world.log->Contains(engine::LogChannel::Error, "[MyLog]" + text); }

  engine::Ref<engine::SceneObject> canvas;
};

}  // namespace vostre::test
