#pragma once
// One file by the engine's web request, awaitable: optional cache-busting with the UTC minute, a
// progress held at most 0.9 until the file is written, the certificate handler attached. The
// running request lives in a state the task shares, so the item may end while its task waits.

#include <memory>

#include "assets/DownLoadItem.h"

namespace BrimelFrame::ABFrame {

class DownLoadAssetBundle : public DownLoadItem {
 public:
  static constexpr int32_t kTimeoutSeconds = 5000;

  using DownLoadItem::DownLoadItem;
  ~DownLoadAssetBundle() override;

  bool StartDownLoad() const override;
  // Fails with engine::WebRequestError when the request fails (nothing is written then), with
  // ArgumentError when the address ends in no usable file name, and with engine::IOError when the
  // file cannot be written.
  engine::tasks::Task<void> DownLoad(bool useTimeSnamp, std::function<void()> callback = {}) override;
  float GetProgress() override;
  int64_t GetCurLength() override;
  int64_t GetLength() override { return 0; }
  void Destory() override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace BrimelFrame::ABFrame
