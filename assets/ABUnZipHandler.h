#pragma once
// Unpacks the built-in archive (streaming assets + "/" + ABZipFloderName + ".zip") into the
// persistent-data folder on a worker thread, once per bundle code. The bundle code is recorded in
// "LocalPatchVersionKey" only after the whole archive unpacked, so an interrupted or failed unpack
// is done again; a failed read or unpack is logged and retried after 1.5 s. Main thread only; the
// worker shares only the callback's atomics with it, and is joined before the unpack task ends.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/UnZipFileCallBack.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class ABUnZipHandler {
 public:
  static constexpr const char* LocalPatchVersionKey = "LocalPatchVersionKey";
  static constexpr float kRetrySeconds = 1.5f;
  static constexpr uint64_t kMaxArchiveSize = uint64_t{4} << 30;

  ABUnZipHandler();
  ~ABUnZipHandler();
  ABUnZipHandler(const ABUnZipHandler&) = delete;
  ABUnZipHandler& operator=(const ABUnZipHandler&) = delete;

  // Raises NullReferenceError without version settings.
  engine::tasks::Task<void> UnPackToPersistent();
  bool MUnzipOver() const;
  // Reads the archive file in the calling thread and unpacks it into the persistent-data folder
  // with the handler's callback; a failed read logs "Error reading the file: " + the reason.
  void StartThreadReadFile(const std::string& path);
  float GetProgress() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace BrimelFrame::ABFrame
