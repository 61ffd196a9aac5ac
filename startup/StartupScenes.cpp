/*
 * Builds the loading screen out of scene objects in code and registers the two scenes of start-up.
 * Small helpers make a UI child and put a component on it; BuildLoadingScene and BuildTipPage join
 * the results to the fields of LoadingPanel and TipPage. The screen, its tip page and the
 * LoadingScene object are inactive while they are filled, and the last of these is switched on at
 * the end to set things going.
 */
#include "startup/StartupScenes.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "startup/LoadingPage.h"
#include "startup/LoadingScene.h"
#include "startup/PreLoadAssetBundleAsync.h"
#include "ui/UISceneRoots.h"

namespace BrimelFrame::Startup {
namespace {

engine::Ref<engine::SceneObject> Child(const engine::Ref<engine::SceneObject>& parent, const std::string& name) {
  auto object = engine::SceneObject::CreateUI(name);
  object->transform()->SetParent(parent->transform(), false);
  return object;
}

engine::Ref<engine::Text> TextUnder(const engine::Ref<engine::SceneObject>& parent, const std::string& name) {
  return Child(parent, name)->AddComponent<engine::Text>();
}

// The Image sits on the button's own object; a caption, where one is wanted, is a Text on a child
// that the caller adds.
engine::Ref<engine::Button> ButtonUnder(const engine::Ref<engine::SceneObject>& parent, const std::string& name) {
  auto object = Child(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

engine::Ref<TipPage> BuildTipPage(const engine::Ref<engine::SceneObject>& panel) {
  auto object = Child(panel, "TipPage");
  // Switched off before the component is added, so that TipPage does not wake while its fields are
  // still empty.
  object->SetActive(false);
  auto page = object->AddComponent<TipPage>();
  page->m_tipTxt = TextUnder(object, "Title_Txt");
  page->m_contentTxt = TextUnder(object, "Content_Txt");
  page->m_ConfirmBtn = ButtonUnder(object, "Confirm_Btn");
  page->m_ConfirmTxt = TextUnder(page->m_ConfirmBtn->sceneObject(), "Text");
  page->m_CancelBtn = ButtonUnder(object, "Cancel_Btn");
  page->m_CancelTxt = TextUnder(page->m_CancelBtn->sceneObject(), "Text");
  page->m_OffLineConfirm_Btn = ButtonUnder(object, "OffLineConfirm_Btn");
  page->m_OfflineBtnTxt = TextUnder(page->m_OffLineConfirm_Btn->sceneObject(), "Text");
  page->m_NewVersionConfirm_Btn = ButtonUnder(object, "NewVersionConfirm_Btn");
  page->m_NewVersionTxt = TextUnder(page->m_NewVersionConfirm_Btn->sceneObject(), "Text");
  return page;
}

}  // namespace

engine::Ref<LoadingPanel> StartupScenes::BuildLoadingScene() {
  const auto canvas = UI::UISceneRoots::Create();
  auto object = engine::SceneObject::CreateUI("LoadingPanel");
  // Inactive before any component is added; the parts below stay asleep under it until the
  // LoadingScene component wakes.
  object->SetActive(false);
  object->transform()->SetParent(canvas->transform(), false);
  auto panel = object->AddComponent<LoadingPanel>();
  panel->m_LoadingSlider = Child(object, "LoadingSlider")->AddComponent<engine::Slider>();
  panel->m_progresstext = TextUnder(object, "Progress_Txt");
  panel->MVersionTxt = TextUnder(object, "Version_Txt");
  panel->MResTxt = TextUnder(object, "Res_Txt");
  panel->MLogBtn = ButtonUnder(object, "Log_Btn");
  panel->MLoginPanelBtn = ButtonUnder(object, "LoginPanel_Btn");
  panel->MStartBtn = ButtonUnder(object, "Start_Btn");
  auto page = Child(object, "LoadingPage");
  page->SetActive(false);
  page->AddComponent<LoadingPage>();
  panel->m_LoadingPage = page;
  panel->m_TipPackage = BuildTipPage(object);

  // Set up while inactive, so that its wake finds the reference also outside a scene load.
  auto sceneObject = engine::SceneObject::Create("LoadingScene");
  sceneObject->SetActive(false);
  sceneObject->AddComponent<LoadingScene>()->m_LoadingPanel = panel;
  sceneObject->SetActive(true);
  return panel;
}

void StartupScenes::Register() {
  // Stores only the builder: the objects come into being when this scene is loaded, and the
  // returned panel is dropped.
  engine::SceneManager::RegisterScene(kFirstScene, [](engine::Scene&) { BuildLoadingScene(); });
  const char* main = ABFrame::PreLoadAssetBundleAsync::kMainSceneName;
  const auto scene = engine::Resources::Load<engine::SceneAsset>(main);
  // The first scene is registered by now, so without the main scene the loading screen can still
  // come up and the road can report why it stops.
  if (!scene) {
    engine::Log::Error(std::string("the built-in resources have no scene ") + main);
    return;
  }
  scene->Register();
}

}  // namespace BrimelFrame::Startup
