#include "hot/ViewTour.h"

#include <memory>
#include <string>

#include "engine/tasks/FrameWait.h"
#include "framework/MyDebuger.h"
#include "ui/UIManager.h"

namespace HotFix_Vostre::UI_Hot {
namespace {

using BrimelFrame::UI::UIManager;

void Step(const char* operation) { MyDebuger::Log(std::string("HotFix_Vostre ") + operation + " " + kSampleViewName); }

}  // namespace

engine::tasks::Task<void> TourSampleView() {
  // From the frame after the hand-off, as the hot side's own game would start.
  co_await engine::tasks::NextFrame();
  std::shared_ptr<BrimelFrame::UI::BaseHotView> view = co_await UIManager::ShowView(kSampleViewName, true);
  if (!view) {
    MyDebuger::LogError(std::string("HotFix_Vostre could not show ") + kSampleViewName);
    co_return;
  }
  Step("ShowView");
  co_await engine::tasks::NextFrame();
  UIManager::PauseView(kSampleViewName);
  Step("PauseView");
  co_await engine::tasks::NextFrame();
  UIManager::ResumeView(kSampleViewName);
  Step("ResumeView");
  co_await engine::tasks::NextFrame();
  UIManager::HideView(kSampleViewName);
  Step("HideView");
  // The close animation hides the root at its end.
  while (view->sceneobject() && view->sceneobject()->activeSelf()) co_await engine::tasks::NextFrame();
  view->OnDestroy();
  Step("DestoryView");
}

}  // namespace HotFix_Vostre::UI_Hot
