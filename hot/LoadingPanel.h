#pragma once
// The hot side of the loading screen: it takes the configuration database at the hand-off, starts
// the tour of the sample view, logs the player in through the channel SDK adapter and reports its
// own loading progress, which reaches 1 about a second after the hand-off, once the tour has ended
// too.

#include <memory>

#include "runtime/hotrt/HotObject.h"
#include "runtime/hotrt/HotValue.h"
#include "engine/tasks/Task.h"

namespace HotFix_Vostre::UI_Hot {

class LoadingPanel : public runtime::hotrt::HotObject {
 public:
  static constexpr float kLoadSeconds = 1.0f;
  // The most the progress shows while the view tour still runs.
  static constexpr float kTourUnfinished = 0.99f;

  // Logs the database's size and SHA-256, and starts the channel login.
  void InitLoadingPanel(runtime::hotrt::HotBytes database);
  float GetConfigLoaderProgress() const;
  bool LoggedIn() const { return *loggedIn_; }

 private:
  void StartLogin();

  bool started_ = false;
  float startedAt_ = 0;
  engine::tasks::Task<void> tour_;
  // Shared with the login's callback, which the adapter may run after this panel is gone.
  std::shared_ptr<bool> loggedIn_ = std::make_shared<bool>(false);
};

}  // namespace HotFix_Vostre::UI_Hot
