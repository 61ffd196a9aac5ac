#pragma once
// One file by the engine's web request, retried every second until it arrives; the file is
// written (whole, through a temporary name) before IsDone. Close disposes the running request and
// ends the retries. Main thread only; the retry loop shares its state, so the object may end first.

#include <memory>

#include "assets/IDownLoad.h"

namespace BrimelFrame::ABFrame {

class WebRequestDownLoad : public IDownLoad {
 public:
  static constexpr float kRetrySeconds = 1.0f;

  WebRequestDownLoad();
  ~WebRequestDownLoad() override;
  WebRequestDownLoad(const WebRequestDownLoad&) = delete;
  WebRequestDownLoad& operator=(const WebRequestDownLoad&) = delete;

  float Progress() const override;
  bool IsDone() const override;
  int64_t DownLoadedFileLength() const override;
  void DownLoad(const std::string& url, const std::string& saveFile, std::function<void()> callback) override;
  void Close() override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace BrimelFrame::ABFrame
