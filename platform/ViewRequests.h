#pragma once
// How the platform services ask the window manager to hide a view ("WaitMsgRespon" after a
// payment answer): through UIManager::HideView unless another hide is set (tests record the
// requests with one).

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
