#pragma once
// The base of every view the window manager opens. A view is an object template made into a scene
// object plus one of these as its logic; most subclasses live in the hot-update module, which is
// why the base is a hot object. Views are held by shared pointer: the window manager's cache, the
// self-destruction wait and the view's own OnDestroy each keep one while they run, so dropping the
// view from the cache inside its OnDestroy never frees it under its own feet.
//
// State: made in Hide, Showing before each OnEnter, Hide before each OnExit, Destory once (in
// OnDestroy), after which nothing changes it. The open animation runs in OnEnter, the close
// animation in OnExit, and its end hides the root object.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/BaseInternalMsg.h"
#include "runtime/hotrt/HotObject.h"
#include "support/lang/Box.h"
#include "ui/ViewState.h"

namespace BrimelFrame::UI {

class BaseHotView : public runtime::hotrt::HotObject,
                    public BaseInternalMsg,
                    public std::enable_shared_from_this<BaseHotView> {
 public:
  using Box = support::lang::Box;

  BaseHotView() = default;
  ~BaseHotView() override = default;

  // In the order the view's operations are declared for the hot-update side.
  virtual void InitView() = 0;
  virtual void OnEnter(Box param = {}, Box param2 = {}, Box param3 = {});
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit();
  virtual void OnDestroy();
  virtual void AddUIListener() = 0;
  virtual void Update() {}
  virtual void RegisterMsgListener() = 0;
  virtual void UnRegisterMsgListener() = 0;
  virtual void RegisterNetMsg() = 0;
  virtual void UnRegisterNetMsg() = 0;
  virtual void ShowScalAm();
  virtual void HideScalAm();
  virtual void ShowEnd() {}
  virtual void HideEnd();

  // Stores the name, the root object and the flag, then runs InitView; once per view.
  void SetUIMgr(const engine::Ref<engine::SceneObject>& viewgo, std::string viewName, bool ishotview = false);
  void ChangeAmTs(const engine::Ref<engine::Transform>& transform) { m_aMts = transform; }
  void SetCanAutoDestory(bool canAutoDestory) { mAutoDestory_ = canAutoDestory; }
  void SetEnterInfo() { mViewIState_ = ViewState::Showing; }
  void SetExitInfo() {
    if (mViewIState_ != ViewState::Destory) mViewIState_ = ViewState::Hide;
  }
  // After waitinternal seconds of game time a view still hidden destroys itself. A wait already
  // running is neither restarted nor lengthened; nothing happens when self-destruction is off.
  void ReflashAutoDestory(uint32_t waitinternal);

  const engine::Ref<engine::SceneObject>& sceneobject() const { return sceneobject_; }
  // The root object's transform, looked up on first use (and again once that one is destroyed).
  const engine::Ref<engine::Transform>& transform();
  bool IsHotView() const { return IsHotView_; }
  const std::string& ViewName() const { return ViewName_; }
  ViewState mViewIState() const { return mViewIState_; }
  bool mAutoDestory() const { return mAutoDestory_; }
  bool IsAutoDestroyWaiting() const { return _destroying; }
  // The transform the open and close animation moves; the root's transform unless changed.
  const engine::Ref<engine::Transform>& AnimatedTransform();
  // The end of the self-destruction wait: a view still hidden is destroyed.
  void ReflashAutoDestoryEnded();

  float m_showAmTime = 0.3f;

 protected:
  engine::Ref<engine::Transform> m_aMts;

 private:
  engine::Ref<engine::SceneObject> sceneobject_;
  engine::Ref<engine::Transform> m_transform;
  bool IsHotView_ = false;
  std::string ViewName_;
  ViewState mViewIState_ = ViewState::Hide;
  bool mAutoDestory_ = true;
  bool _destroying = false;
};

}  // namespace BrimelFrame::UI
