/*
 * Loads view templates on demand, pairs each with its logic object and keeps the result by name,
 * so showing a view again reuses it. ShowView goes through GetMyView, which answers from the
 * cache, waits for a load of that name already running, or starts one. Only shown views are in the
 * update list; hiding takes a view out of it but leaves it cached. The loads are coroutines, so
 * after each wait they check that the manager still exists before touching its state. The loading
 * overlay and the mask panel are made once and then reused.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "assets/FolderConfigAssets.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/hotload/HotAssembly.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/tasks/AliveAfter.h"
#include "engine/tasks/FrameWait.h"
#include "framework/tool/DeviceTool.h"
#include "framework/tool/DictionaryExtension.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweens.h"
#include "support/lang/Exceptions.h"
#include "support/lang/ScopeGuard.h"
#include "support/lang/ToText.h"
#include "ui/ViewClassRegistry.h"

namespace BrimelFrame::UI {

using engine::Ref;
using engine::SceneObject;
using engine::tasks::Task;

UIManager::UIManager() : UIPrototypesPath(FolderConfigAssets::Settings().UITemplateFolder + "InnerView/") {}

// Transform types are cast from the object's own transform, other types are fetched as components.
// A failed search is not remembered, so the next call searches the scene again.
template <class T>
Ref<T> UIManager::Found(Ref<T>& cache, std::string_view path) {
  if (cache) return cache;
  Ref<SceneObject> object = SceneObject::Find(path);
  if (!object) return {};
  if constexpr (std::is_base_of_v<engine::Transform, T>) {
    cache = object->transform().template Cast<T>();
  } else {
    cache = object->GetComponent<T>();
  }
  return cache;
}

Ref<engine::Camera> UIManager::UICamera() { return Found(_UICamera, "Cameras/CameraUI"); }
Ref<engine::Camera> UIManager::MainCamera() { return Found(m_mainCamera, "Cameras/Main Camera"); }
Ref<engine::Transform> UIManager::CanvasTs() { return Found(m_canvasTransform, "Canvas"); }
Ref<engine::Transform> UIManager::SecondCanvasTs() { return Found(m_secondcanvasTransform, "SecondCanvas"); }
Ref<engine::RectTransform> UIManager::RectCanvasTs() { return Found(m_RectcanvasTransform, "Canvas"); }
Ref<engine::RectTransform> UIManager::RectSecondCanvasTs() { return Found(m_RectSecondCanvasTs, "SecondCanvas"); }
Ref<engine::Transform> UIManager::SceneTs() { return Found(m_SceneTs, "AssetsParent/SceneTs"); }

void UIManager::Start() { engine::Object::DontDestroyOnLoad(sceneObject()); }

void UIManager::Update() {
  // Views shown during the walk join it this frame; a view leaving the list moves the cursor back
  // when it sat before it, so no view is skipped.
  support::lang::ScopeGuard walkEnded([this] { m_updateCursor = -1; });
  // The size is read anew on each pass because a view's Update can show or hide views. The cursor
  // is signed so it can step below 0: if the view at 0 hides itself, the cursor becomes -1 and the
  // increment brings it back to 0, where the next view now sits.
  for (m_updateCursor = 0; m_updateCursor < static_cast<int64_t>(m_updayeviewlist.size()); ++m_updateCursor) {
    // A copy of the pointer, since Update may take the view out of the list and shift or free the
    // slot it came from.
    const ViewPtr view = m_updayeviewlist[static_cast<size_t>(m_updateCursor)];
    view->Update();
  }
}

void UIManager::OnApplicationPause(bool pause) {
  MyDebuger::Log("OnApplicationPause " + support::lang::ToText(pause));
  DeviceTool::ExcAppPause(pause);
}

void UIManager::PlaceUnderCanvas(const Ref<SceneObject>& object) {
  // The parent comes first, because the local scale and position set next are relative to it.
  object->transform()->SetParent(CanvasTs(), false);
  object->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  object->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

UIManager::ViewPtr UIManager::GetLoadedVIew(const std::string& viewName) {
  return DictionaryExtension::TryGet(Instance()->m_innerViewDic, viewName);
}

UIManager::ViewPtr UIManager::GetView(const std::string& viewName) { return GetLoadedVIew(viewName); }

// The two sources fail differently: a hot-update class that yields nothing gives null, which ends
// the load quietly, while a host class that yields nothing throws.
UIManager::ViewPtr UIManager::MakeLogic(const std::string& viewName, bool ishotFixView) {
  if (ishotFixView) {
    runtime::hotrt::HotObjectPtr made = ABFrame::HotAssembly::GetInstance(std::string(HotViewNameSpace) + viewName);
    if (!made) return nullptr;
    ViewPtr view = std::dynamic_pointer_cast<BaseHotView>(made);
    if (!view) {
      throw support::lang::InvalidOperationError("cannot cast " + std::string(HotViewNameSpace) + viewName +
                                                 " to BaseHotView");
    }
    return view;
  }
  ViewPtr view = ViewClassRegistry::Create(viewName);
  if (!view) throw support::lang::InvalidOperationError("the host view class " + viewName + " made no view");
  return view;
}

UIManager::ViewTask UIManager::GetMyView(std::string viewName, bool ishotFixView) {
  Ref<UIManager> self = Instance();
  if (ViewPtr cached = GetLoadedVIew(viewName)) co_return cached;
  if (self->_loadingPanels.contains(viewName)) {
    ViewPtr waited = co_await WaitForLoad(self, viewName, DictionaryExtension::TryGet(self->m_loadAttempts, viewName));
    co_return waited;
  }

  // The name and its attempt are entered before the first wait, so a second request made meanwhile
  // joins this load instead of starting another.
  self->_loadingPanels.insert(viewName);
  auto attempt = std::make_shared<LoadAttempt>();
  self->m_loadAttempts[viewName] = attempt;
  Ref<SceneObject> object;
  bool made = false;
  // Every way out but success frees the name for a later load and hands a made object back.
  support::lang::ScopeGuard cleanup([&] {
    // Set even when the manager is gone, as waiters hold the attempt themselves and not through
    // the manager.
    attempt->ended = true;
    if (!self) return;
    auto current = self->m_loadAttempts.find(viewName);
    // Erased only if it is still this load's own. ResetAllShowingView clears the loading set, so a
    // newer load of the same name may have put its attempt here.
    if (current != self->m_loadAttempts.end() && current->second == attempt) self->m_loadAttempts.erase(current);
    // After a success the name stays in the loading set until the view is destroyed or everything
    // is reset. The cache is asked first, so it is not taken for a running load.
    if (made) return;
    self->_loadingPanels.erase(viewName);
    if (object) ABFrame::ObjectManager::Instance()->ReleaseObject(object, 0, true, true);
  });

  self->m_prototypeNameBuilder.SetStrs(self->UIPrototypesPath, viewName, FolderConfigAssets::Settings().TemplateExtension);
  self->ShowLoading();
  std::optional<Ref<SceneObject>> loaded =
      co_await engine::tasks::AliveAfter(self, ABFrame::ObjectManager::Instance()->InstantiateObject(
                                                   self->m_prototypeNameBuilder.ToString(), false, false));
  if (!loaded) co_return nullptr;
  // Kept in the outer variable so that the cleanup can release it if anything below returns early
  // or throws.
  object = *loaded;
  self->HideLoading();
  if (!object) {
    MyDebuger::LogError("请检查 路径 " + self->UIPrototypesPath + " 是否有该 " + viewName + " 预制体");
    co_return nullptr;
  }
  self->PlaceUnderCanvas(object);
  ViewPtr view = MakeLogic(viewName, ishotFixView);
  if (!view) co_return nullptr;
  view->SetUIMgr(object, viewName, ishotFixView);
  self->m_innerViewDic.set(viewName, view);
  // Set only once the view is cached; if InitView throws inside SetUIMgr, the object is still
  // released and the name freed.
  made = true;
  co_return view;
}

// Looks once per frame. The view is picked up from the cache; the attempt only tells when to stop
// waiting.
UIManager::ViewTask UIManager::WaitForLoad(Ref<UIManager> self, std::string viewName, std::shared_ptr<LoadAttempt> attempt) {
  while (true) {
    // Checked before the attempt, because a successful load marks its attempt ended too.
    if (ViewPtr cached = GetLoadedVIew(viewName)) {
      if (self->_loadingPrototype) self->HideLoading();
      co_return cached;
    }
    // The load this call waits on ended without a view (or there is none to wait on).
    if (!attempt || attempt->ended) {
      if (self->_loadingPrototype) self->HideLoading();
      co_return nullptr;
    }
    self->ShowLoading();
    const bool alive = co_await engine::tasks::AliveAfter(self, engine::tasks::NextFrame());
    if (!alive) co_return nullptr;
  }
}

UIManager::ViewTask UIManager::ShowView(std::string viewName, bool ishotview, Box param, Box param2, Box param3) {
  ViewPtr view = co_await GetMyView(viewName, ishotview);
  if (!view) {
    MyDebuger::LogError(" not found innerview " + viewName);
    co_return nullptr;
  }
  // Showing is set before OnEnter, so a self-destruction wait that ends from here on leaves the
  // view alone.
  view->SetEnterInfo();
  view->OnEnter(std::move(param), std::move(param2), std::move(param3));
  Ref<UIManager> self = Instance();
  if (!self->m_updateViewDic.contains(viewName)) self->m_updateViewDic.emplace(viewName, view);
  auto& list = self->m_updayeviewlist;
  // Showing a view that is already shown runs OnEnter again but must not add it twice, or it would
  // be updated twice a frame.
  if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
  co_return view;
}

void UIManager::PauseView(const std::string& viewname) {
  if (ViewPtr view = GetLoadedVIew(viewname)) {
    view->OnPause();
  } else {
    MyDebuger::LogErrorFormat("{0} 未使用过 无法调用Pause功能", viewname);
  }
}

void UIManager::ResumeView(const std::string& viewName) {
  if (ViewPtr view = GetLoadedVIew(viewName)) {
    view->OnResume();
  } else {
    MyDebuger::LogErrorFormat("{0} 未使用过 无法调用Resume功能", viewName);
  }
}

void UIManager::HideView(const std::string& viewName) {
  ViewPtr view = GetLoadedVIew(viewName);
  if (!view) return;
  // The state changes before OnExit, so an override that destroys the view there ends in Destory
  // and is not set back to Hide.
  view->SetExitInfo();
  view->OnExit();
  RemoveView(viewName);
}

void UIManager::RemoveView(const std::string& viewName) {
  Ref<UIManager> self = Instance();
  ViewPtr view = DictionaryExtension::TryGet(self->m_updateViewDic, viewName);
  if (!view) view = GetLoadedVIew(viewName);
  self->m_updateViewDic.erase(viewName);
  if (!view) return;
  auto& list = self->m_updayeviewlist;
  const auto found = std::find(list.begin(), list.end(), view);
  if (found == list.end()) return;
  // With the cursor at 2, removing index 1 moves it to 1, and the increment then reaches the view
  // that was at 3. Removing index 3 leaves it alone. Outside the walk the cursor is -1, so no
  // index matches.
  if (found - list.begin() <= self->m_updateCursor) --self->m_updateCursor;
  list.erase(found);
}

void UIManager::DestoryView(const std::string& viewName) {
  // Before the cache entry goes, because RemoveView falls back on the cache to find the view in
  // the list.
  RemoveView(viewName);
  Ref<UIManager> self = Instance();
  self->m_innerViewDic.erase(viewName);
  self->_loadingPanels.erase(viewName);
}

void UIManager::ResetAllShowingView() {
  runtime::tween::KillAll(false);
  runtime::tween::TweenManager::Default().Clear();
  Ref<UIManager> self = Instance();
  for (const ViewPtr& view : self->m_innerViewDic.values()) view->OnDestroy();
  self->m_updateViewDic.clear();
  self->m_updayeviewlist.clear();
  // If a view's Update called this, the walk's increment brings the cursor to 0, and with the list
  // empty the walk ends.
  if (self->m_updateCursor >= 0) self->m_updateCursor = -1;
  self->m_innerViewDic.clear();
  self->_loadingPanels.clear();
  MyDebuger::LogWarning("ResetAllShowingView");
}

void UIManager::ShowLoading() {
  if (!_loadingPrototype) {
    auto overlay = engine::Resources::Load<engine::ObjectTemplate>(kLoadingOverlay);
    if (!overlay) {
      // Logged once, as waiting loads call this every frame.
      if (!m_loadingMissingLogged) MyDebuger::LogError("the built-in resource " + std::string(kLoadingOverlay) + " is missing");
      m_loadingMissingLogged = true;
      return;
    }
    _loadingPrototype = engine::Instantiate(overlay);
    if (!_loadingPrototype) return;
    _loadingPrototype->transform()->SetParent(CanvasTs(), false);
    // Stretched over the whole canvas.
    if (auto rect = _loadingPrototype->transform().Cast<engine::RectTransform>()) {
      rect->SetAnchoredPosition(engine::Vector2::Zero());
      rect->SetSizeDelta(engine::Vector2::Zero());
      rect->SetAnchorMin(engine::Vector2::Zero());
      rect->SetAnchorMax(engine::Vector2::One());
    }
  } else {
    // Moved behind its siblings in order, so views placed on the canvas since then do not cover
    // the overlay.
    _loadingPrototype->transform()->SetAsLastSibling();
  }
  _loadingPrototype->SetActive(true);
}

void UIManager::HideLoading() {
  if (_loadingPrototype) _loadingPrototype->SetActive(false);
}

void UIManager::ShowMaskRayCastPanel(float showtime) { ShowMask(Instance(), showtime).Forget(); }

Task<void> UIManager::ShowMask(Ref<UIManager> self, float showtime) {
  if (!self->m_maskRaycastPanel) {
    // A second request while the first is making the panel waits for that one.
    if (!self->m_maskCreating) {
      // Set before the call: should MakeMaskPanel end at once, its guard has already cleared the
      // flag, and setting it afterwards would leave it on with nothing being made.
      self->m_maskCreating = true;
      self->m_maskCreation = MakeMaskPanel(self);
    }
    Task<void> creation = self->m_maskCreation;
    const bool alive = co_await engine::tasks::AliveAfter(self, creation);
    if (!alive) co_return;
    if (!self->m_maskRaycastPanel) co_return;
  }
  // The new time replaces what is left: 0.5 asked for during a 2 second block leaves 0.5, not 2.5.
  self->m_maskRaycastPanel->Show(showtime);
}

// Reports its result only through m_maskRaycastPanel. After a failure that stays empty and the
// guard clears the creating flag, so the next request tries again.
Task<void> UIManager::MakeMaskPanel(Ref<UIManager> self) {
  support::lang::ScopeGuard done([&] {
    if (self) self->m_maskCreating = false;
  });
  const std::string path = self->UIPrototypesPath + std::string(kMaskPanel) + FolderConfigAssets::Settings().TemplateExtension;
  std::optional<Ref<SceneObject>> loaded =
      co_await engine::tasks::AliveAfter(self, ABFrame::ObjectManager::Instance()->InstantiateObject(path, true, true));
  if (!loaded) co_return;
  Ref<SceneObject> panel = *loaded;
  if (panel) {
    self->PlaceUnderCanvas(panel);
    self->m_maskRaycastPanel = panel->GetComponent<MaskRaycastImg>();
  }
  if (!self->m_maskRaycastPanel) {
    MyDebuger::LogError("请使用UI空物体创建一个MaskRaycastPanel 在 " + self->UIPrototypesPath + " 文件夹下");
  }
}

}  // namespace BrimelFrame::UI
