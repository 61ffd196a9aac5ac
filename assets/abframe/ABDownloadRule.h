#pragma once
// How the downloading load modes (2 and 3) produce a bundle: once the MD5 table is in and fewer
// than cap + 1 downloads run, the local file when its MD5 matches the table, else a download from
// the content network that replaces the file. A failed download is logged and tried again a second
// later, without bound, in a loop. The two modes differ only in the details a style names.

#include <cstdint>
#include <string>

#include "assets/abframe/ABDownloadStyle.h"
#include "assets/abframe/BaseABHelper.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class ABDownloadRule {
 public:
  ABDownloadRule() = delete;

  static constexpr float kRetrySeconds = 1.0f;

  // running counts the downloads of the mode, cap is its limit; both must outlive the task, as
  // must the helper. Raises WebRequestError only when the style does not retry a stopped app.
  static engine::tasks::Task<engine::Ref<engine::AssetBundle>> Load(BaseABHelper& helper, const ABDownloadStyle& style,
                                                                     int32_t& running, const int32_t& cap,
                                                                     std::string name);
};

}  // namespace BrimelFrame::ABFrame
