#pragma once
// The hot side of the loading screen: it takes the configuration database at the hand-off and
// reports its own loading progress, which reaches 1 about a second after the hand-off. Meanwhile
// it logs the player in through the channel SDK adapter.

#include <memory>

#include "runtime/hotrt/HotObject.h"
#include "runtime/hotrt/HotValue.h"

namespace HotFix_Vostre::UI_Hot {

class LoadingPanel : public runtime::hotrt::HotObject {
 public:
  static constexpr float kLoadSeconds = 1.0f;

  // Logs the database's size and SHA-256, and starts the channel login.
  void InitLoadingPanel(runtime::hotrt::HotBytes database);
  float GetConfigLoaderProgress() const;
  bool LoggedIn() const { return *loggedIn_; }

 private:
  void StartLogin();

  bool started_ = false;
  float startedAt_ = 0;
  // Shared with the login's callback, which the adapter may run after this panel is gone.
  std::shared_ptr<bool> loggedIn_ = std::make_shared<bool>(false);
};

}  // namespace HotFix_Vostre::UI_Hot
