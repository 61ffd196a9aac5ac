#pragma once
// The unpacker's callback: the worker thread reports the end, the main thread polls it once a
// frame. Everything it shares is atomic; OnUnZipFile runs on the worker, so it may only log.

#include <atomic>
#include <functional>

#include "assets/ZipWrapper.h"

namespace BrimelFrame::ABFrame {

class UnZipFileCallBack : public ZipWrapper::UnzipCallback {
 public:
  // True once an unpack finished with success.
  bool mLoadOver() const { return loadOver_.load(); }
  // True once an unpack finished, whatever its result.
  bool finished() const { return finished_.load(); }
  // Forgets the last end before another unpack.
  void Reset() {
    loadOver_ = false;
    finished_ = false;
  }

  void OnFinished(bool result) override {
    loadOver_ = result;
    if (OnUnZipFile) OnUnZipFile(result);
    finished_ = true;
  }

  std::function<void(bool)> OnUnZipFile;

 private:
  std::atomic<bool> loadOver_ = false;
  std::atomic<bool> finished_ = false;
};

}  // namespace BrimelFrame::ABFrame
