#pragma once
// The notices of the start-up tip page, numbered as the hot-update code passes them.

#include <cstdint>

namespace BrimelFrame::Startup {

enum class TipType : int32_t {
  ResourceUpdate = 0,
  Offline = 1,
  NewVersion = 2,
  ReTryDownLoad = 3,
  DownLoadFail = 4,
  UnPackFail = 5,
};

}  // namespace BrimelFrame::Startup
