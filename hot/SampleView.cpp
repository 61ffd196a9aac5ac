/*
 * Logs the window manager's calls and passes enter, exit and destroy on to the base view; init,
 * pause and resume end at the log line.
 */
#include "hot/SampleView.h"

#include "framework/MyDebuger.h"

namespace HotFix_Vostre::UI_Hot {

void SampleView::Note(const std::string& step) const { MyDebuger::Log("HotFix_Vostre " + ViewName() + " " + step); }

void SampleView::InitView() { Note("InitView"); }

void SampleView::OnEnter(Box param, Box param2, Box param3) {
  Note("OnEnter");
  BaseHotView::OnEnter(std::move(param), std::move(param2), std::move(param3));
}

void SampleView::OnPause() { Note("OnPause"); }
void SampleView::OnResume() { Note("OnResume"); }

void SampleView::OnExit() {
  Note("OnExit");
  BaseHotView::OnExit();
}

void SampleView::OnDestroy() {
  // No line is logged once the state is already Destory; the base call is made either way.
  if (mViewIState() != BrimelFrame::UI::ViewState::Destory) Note("OnDestroy");
  BaseHotView::OnDestroy();
}

}  // namespace HotFix_Vostre::UI_Hot
