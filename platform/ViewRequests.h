#pragma once
// How the platform services ask the window manager to hide a view ("WaitMsgRespon" after a
// payment answer). The window manager installs its hide operation when it starts; until then a
// request is only logged, so the services work (and are testable) without a user interface.

#include <functional>
#include <string>

namespace BrimelFrame::Platform {

class ViewRequests {
 public:
  using HideView = std::function<void(const std::string& viewName)>;

  static void SetHideView(HideView hide);
  static void Hide(const std::string& viewName);
};

}  // namespace BrimelFrame::Platform
