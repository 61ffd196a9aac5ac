#pragma once
// Small device services the hot-update code calls: the system copy buffer, keeping the screen on and
// sharing through the app's share class.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The system copy buffer. The headless host keeps it in the process, where tests read it back.
class ClipBoardTool {
 public:
  ClipBoardTool() = delete;
  static void CopyData(std::string_view text);
  static std::string Text();
};

// Android only: logs "Click KeepscreenOn" and keeps the display awake for as long as the app runs
// (the screen's sleep time-out becomes "never"). Elsewhere it does nothing. A failure is logged as an
// error, never raised.
class ScreenOnTool {
 public:
  ScreenOnTool() = delete;
  static void KeepScreenOn();
};

// The app's share class on the device; the host program or a test provides it.
class ShareTarget {
 public:
  virtual ~ShareTarget() = default;
  virtual void Share(std::string_view content, std::string_view path) = 0;
  virtual void InitAppLog() = 0;
};

class ShareMgr {
 public:
  // Off Android the target is ignored: sharing and the app log are Android services.
  explicit ShareMgr(std::shared_ptr<ShareTarget> target = nullptr);

  // Does nothing in the editor or without a target.
  void Share(std::string_view path, std::string_view content);
  // Android only; logs "InitAppLog".
  void InitAppLog();

 private:
  std::shared_ptr<ShareTarget> shareClass_;
};

}  // namespace platform

// The name the hot-update code uses.
namespace BrimelFrame::Tool {
using platform::ScreenOnTool;
}  // namespace BrimelFrame::Tool
