#pragma once
// A resumable download on a background thread: asks the file's length with a HEAD, continues from
// the length already on disk with a range request, and stops between 1,024-byte pieces when
// closed. A server that ignores the range, or a local file longer than the remote one, starts the
// file over from 0; with no announced length the whole file is fetched. The callback runs on the
// worker thread, only after the complete file is written and flushed, so it must not touch engine
// objects. Everything the worker shares with the caller is atomic; a new DownLoad stops and joins
// the previous worker, and so does the end of the object.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "assets/IDownLoad.h"

namespace BrimelFrame::ABFrame {

class HttpDownLoad : public IDownLoad {
 public:
  HttpDownLoad() = default;
  ~HttpDownLoad() override;
  HttpDownLoad(const HttpDownLoad&) = delete;
  HttpDownLoad& operator=(const HttpDownLoad&) = delete;

  float Progress() const override { return progress_.load(); }
  bool IsDone() const override { return isDone_.load(); }
  int64_t DownLoadedFileLength() const override { return downLoadedFileLength_.load(); }
  // InvalidOperationError when called from its own callback (the worker cannot join itself).
  void DownLoad(const std::string& url, const std::string& saveFile, std::function<void()> callback) override;
  // Logs "中断下载" and asks the worker to stop after its current piece.
  void Close() override;

 private:
  void StopAndJoin();
  void Run(const std::string& url, const std::string& saveFile, const std::function<void()>& callback);

  std::atomic<float> progress_ = 0.0f;
  std::atomic<bool> isStop_ = false;
  std::atomic<bool> isDone_ = false;
  std::atomic<int64_t> downLoadedFileLength_ = 0;
  std::atomic<int64_t> orifileLength_ = 0;  // the remote length once asked
  std::thread thread_;
};

}  // namespace BrimelFrame::ABFrame
