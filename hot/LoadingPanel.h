#pragma once
// The hot side of the loading screen: it takes the configuration database at the hand-off and
// reports its own loading progress, which reaches 1 about a second after the hand-off.

#include "runtime/hotrt/HotObject.h"
#include "runtime/hotrt/HotValue.h"

namespace HotFix_Vostre::UI_Hot {

class LoadingPanel : public runtime::hotrt::HotObject {
 public:
  static constexpr float kLoadSeconds = 1.0f;

  // Logs the database's size and SHA-256.
  void InitLoadingPanel(runtime::hotrt::HotBytes database);
  float GetConfigLoaderProgress() const;

 private:
  bool started_ = false;
  float startedAt_ = 0;
};

}  // namespace HotFix_Vostre::UI_Hot
