/*
 * Passes each hide request to the installed function, or to the window manager while none is set.
 * Setting an empty function brings the window manager back.
 */
#include "platform/ViewRequests.h"

#include <utility>

#include "ui/UIManager.h"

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
    UI::UIManager::HideView(viewName);
  }
}

}  // namespace BrimelFrame::Platform
