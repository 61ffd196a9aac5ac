#include "platform/ViewRequests.h"

#include <utility>

#include "framework/MyDebuger.h"

namespace BrimelFrame::Platform {
namespace {

ViewRequests::HideView& Installed() {
  static ViewRequests::HideView hide;
  return hide;
}

}  // namespace

void ViewRequests::SetHideView(HideView hide) { Installed() = std::move(hide); }

void ViewRequests::Hide(const std::string& viewName) {
  if (Installed()) {
    Installed()(viewName);
  } else {
    MyDebuger::Log("HideView " + viewName + " (no window manager)");
  }
}

}  // namespace BrimelFrame::Platform
