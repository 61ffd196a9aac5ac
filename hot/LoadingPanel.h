#pragma once
// The hot side of the loading screen: it takes the configuration database at the hand-off, starts
// the tour of the sample view and reports its own loading progress, which reaches 1 about a second
// after the hand-off, once the tour has ended too.

#include "runtime/hotrt/HotObject.h"
#include "runtime/hotrt/HotValue.h"
#include "engine/tasks/Task.h"

namespace HotFix_Vostre::UI_Hot {

class LoadingPanel : public runtime::hotrt::HotObject {
 public:
  static constexpr float kLoadSeconds = 1.0f;
  // The most the progress shows while the view tour still runs.
  static constexpr float kTourUnfinished = 0.99f;

  // Logs the database's size and SHA-256.
  void InitLoadingPanel(runtime::hotrt::HotBytes database);
  float GetConfigLoaderProgress() const;

 private:
  bool started_ = false;
  float startedAt_ = 0;
  engine::tasks::Task<void> tour_;
};

}  // namespace HotFix_Vostre::UI_Hot
