#pragma once
// One file to fetch from an address into a folder: the save name is the address's last segment.
// A last segment that is not a plain file name ("", ".", "..", a backslash or NUL) cannot be saved.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class DownLoadItem {
 public:
  DownLoadItem(std::string url, std::string savePath);
  virtual ~DownLoadItem() = default;
  DownLoadItem(const DownLoadItem&) = delete;
  DownLoadItem& operator=(const DownLoadItem&) = delete;

  const std::string& Url() const { return url_; }
  const std::string& SavePath() const { return savePath_; }
  const std::string& FileNameNoExt() const { return fileNameNoExt_; }
  const std::string& FileExt() const { return fileExt_; }  // with its dot; "" without one
  std::string FileName() const { return fileNameNoExt_ + fileExt_; }
  std::string SaveFilePath() const { return savePath_ + "/" + fileNameNoExt_ + fileExt_; }
  bool SafeFileName() const;

  int64_t FileLengh = 0;
  int64_t CurLength = 0;
  virtual bool StartDownLoad() const { return false; }

  // The base finishes at once and does nothing.
  virtual engine::tasks::Task<void> DownLoad(bool useTimeSnamp, std::function<void()> callback = {});
  virtual float GetProgress() = 0;
  virtual int64_t GetCurLength() = 0;
  virtual int64_t GetLength() = 0;
  virtual void Destory() = 0;

 private:
  std::string url_;
  std::string savePath_;
  std::string fileNameNoExt_;
  std::string fileExt_;
};

}  // namespace BrimelFrame::ABFrame
