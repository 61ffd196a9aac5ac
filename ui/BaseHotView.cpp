/*
 * Drives a view over its scene object, from set-up through opening and closing to teardown.
 * SetUIMgr has to come first, as it stores the root object that the other steps work on. Entering
 * and leaving each start an animation that reports back to the view through a weak pointer when it
 * ends. Teardown can be asked for directly or by the timed wait, and both ways meet in OnDestroy,
 * which does its work once.
 */
#include "ui/BaseHotView.h"

#include <functional>
#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "framework/MyDebuger.h"
#include "runtime/tween/RefTarget.h"
#include "ui/UIManager.h"
#include "ui/anim/AnimHelper.h"

namespace BrimelFrame::UI {
namespace {

// The animation's end reaches the view only while something still holds it.
std::function<void()> Later(const std::weak_ptr<BaseHotView>& view, void (BaseHotView::*step)()) {
  // The call goes through a member pointer, so a subclass's override of ShowEnd or HideEnd is the
  // one that runs.
  return [view, step] {
    if (auto held = view.lock()) ((*held).*step)();
  };
}

// The coroutine owns self, so the view outlives the wait even if it is destroyed meanwhile; the
// end then finds a state other than Hide and does nothing.
engine::tasks::Task<void> WaitThenDestroy(std::shared_ptr<BaseHotView> self, uint32_t seconds) {
  co_await engine::tasks::Delay(static_cast<float>(seconds));
  self->ReflashAutoDestoryEnded();
}

}  // namespace

void BaseHotView::SetUIMgr(const engine::Ref<engine::SceneObject>& viewgo, std::string viewName, bool ishotview) {
  ViewName_ = std::move(viewName);
  sceneobject_ = viewgo;
  IsHotView_ = ishotview;
  // Last, so that a subclass's InitView can already use the name, the root object and the flag.
  InitView();
}

const engine::Ref<engine::Transform>& BaseHotView::transform() {
  if (!m_transform && sceneobject_) m_transform = sceneobject_->transform();
  return m_transform;
}

const engine::Ref<engine::Transform>& BaseHotView::AnimatedTransform() {
  if (!m_aMts) m_aMts = transform();
  return m_aMts;
}

void BaseHotView::OnEnter(Box, Box, Box) {
  if (sceneobject_) sceneobject_->SetActive(true);
  ShowScalAm();
}

void BaseHotView::OnExit() { HideScalAm(); }

void BaseHotView::ShowScalAm() {
  const auto& animated = AnimatedTransform();
  AnimHelper::PanelInAnimNoRoot(m_showAmTime, animated ? animated->sceneObject() : engine::Ref<engine::SceneObject>(),
          Later(weak_from_this(), &BaseHotView::ShowEnd));
}

void BaseHotView::HideScalAm() {
  const auto& animated = AnimatedTransform();
  AnimHelper::PanelOutNotRootAnim(m_showAmTime, animated ? animated->sceneObject() : engine::Ref<engine::SceneObject>(),
           Later(weak_from_this(), &BaseHotView::HideEnd));
}

void BaseHotView::HideEnd() {
  if (sceneobject_) sceneobject_->SetActive(false);
  if (const auto& animated = AnimatedTransform()) animated->SetLocalScale(engine::Vector3(1, 1, 1));
}

void BaseHotView::OnDestroy() {
  if (mViewIState_ == ViewState::Destory) return;
  // The window manager drops its hold on the view in DestoryView; this one lasts to the end.
  const std::shared_ptr<BaseHotView> keep = weak_from_this().lock();
  UIManager::DestoryView(ViewName_);
  mViewIState_ = ViewState::Destory;
  if (sceneobject_) {
    // Tweens are stopped before the object is handed back below, so they do not go on moving it.
    runtime::tween::Kill(sceneobject_->transform());
    if (auto root = sceneobject_->transform()->Find("root")) runtime::tween::Kill(root);
  }
  UnRegisterAll();
  UnRegisterMsgListener();
  UnRegisterNetMsg();
  if (sceneobject_) ABFrame::ObjectManager::Instance()->ReleaseObject(sceneobject_, 0, true, true);
}

void BaseHotView::ReflashAutoDestory(uint32_t waitinternal) {
  if (_destroying || !mAutoDestory_) return;
  std::shared_ptr<BaseHotView> self = weak_from_this().lock();
  if (!self) {
    MyDebuger::LogError("ReflashAutoDestory on a view nothing holds: " + ViewName_);
    return;
  }
  _destroying = true;
  WaitThenDestroy(std::move(self), waitinternal).Forget();
}

void BaseHotView::ReflashAutoDestoryEnded() {
  _destroying = false;
  // Only the state at this moment counts: with a 10 second wait, a view shown again at 4 and
  // hidden at 8 is destroyed at 10.
  if (mViewIState_ == ViewState::Hide) OnDestroy();
}

}  // namespace BrimelFrame::UI
