#pragma once
// How the downloading load modes (2 and 3) produce a bundle: once the MD5 table is in and a download
// slot is free, the local file when its MD5 matches the table, else a download from the content
// network that replaces the file. A failed download is logged and tried again a second later,
// without bound, in a loop. The two modes differ only in the details a style names.

#include <memory>
#include <string>

#include "assets/abframe/ABDownloadStyle.h"
#include "assets/abframe/BaseABHelper.h"
#include "assets/abframe/DownloadSlots.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class ABDownloadRule {
 public:
  ABDownloadRule() = delete;

  // The helper must outlive the task (its owner keeps it while its coroutines run); slots are the
  // mode's downloads. Raises WebRequestError only when the style does not retry a stopped app.
  static engine::tasks::Task<engine::Ref<engine::AssetBundle>> Load(BaseABHelper* helper, ABDownloadStyle style,
                                                                     std::shared_ptr<DownloadSlots> slots,
                                                                     std::string name);
};

}  // namespace BrimelFrame::ABFrame
