#pragma once
// The first sound of start-up: once the asset store serves assets, the audio table is read and the
// start-up sound plays on its channel (no owner), awaited. The table's arrival and the outcome are
// logged.

#include <cstdint>

#include "engine/tasks/Task.h"

namespace vostre::app {

class StartupSound {
 public:
  static constexpr int32_t kStartupSoundId = 1001;

  // Ends once the sound plays or could not (no table, no such id, a refused play).
  static engine::tasks::Task<void> Play();
};

}  // namespace vostre::app
