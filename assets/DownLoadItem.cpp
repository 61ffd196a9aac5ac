/*
 * Splits the address's last segment into name and extension once, at construction, so that the
 * save path and the name check work from the same parts.
 */
#include "assets/DownLoadItem.h"

#include "engine/assets/EntryNames.h"

namespace BrimelFrame::ABFrame {

DownLoadItem::DownLoadItem(std::string url, std::string savePath) : url_(std::move(url)), savePath_(std::move(savePath)) {
  const size_t slash = url_.find_last_of('/');
  const std::string name = slash == std::string::npos ? url_ : url_.substr(slash + 1);
  // Only the last dot splits: "a.tar.gz" gives "a.tar" and ".gz", while "a." gives "a" and no
  // extension, so its dot is lost from the saved name.
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) {
    fileNameNoExt_ = name;
  } else {
    fileNameNoExt_ = name.substr(0, dot);
    if (dot + 1 < name.size()) fileExt_ = name.substr(dot);  // a trailing dot is no extension
  }
}

bool DownLoadItem::SafeFileName() const {
  const std::string name = FileName();
  return !name.empty() && name != "." && name != ".." && engine::IsSafeEntryName(name);
}

engine::tasks::Task<void> DownLoadItem::DownLoad(bool, std::function<void()>) { co_return; }

}  // namespace BrimelFrame::ABFrame
