#pragma once
// A file downloader the hot-update code can drive: start, poll, stop.

#include <cstdint>
#include <functional>
#include <string>

namespace BrimelFrame::ABFrame {

class IDownLoad {
 public:
  virtual ~IDownLoad() = default;
  virtual float Progress() const = 0;
  virtual bool IsDone() const = 0;
  virtual int64_t DownLoadedFileLength() const = 0;
  virtual void DownLoad(const std::string& url, const std::string& saveFile, std::function<void()> callback) = 0;
  virtual void Close() = 0;
};

}  // namespace BrimelFrame::ABFrame
