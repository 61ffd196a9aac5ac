#pragma once
// The two hidden switches of the loading screen: a quick chain of eight taps on the log button turns
// full logging and the developer console on; one on the login-panel button turns its image white.
// The buttons share the time of the last tap, each keeps its own count. The clock is real time, so
// a chain begun within a second of start-up fires one tap early (the last tap time starts at 0).

#include <cstdint>

namespace vostre::app {

class HiddenTaps {
 public:
  enum class Button { Log, LoginPanel };
  // A tap further than this from the one before starts a new chain.
  static constexpr float kChainGapSeconds = 1.0f;
  // The count a chain must reach: from 6 to 7 fires, the chain's eighth tap.
  static constexpr int32_t kFiringCount = 7;

  // True for the tap that fires its button's switch.
  bool Tap(Button button, float realTime);

 private:
  float clicktimer_ = 0;
  int32_t clickLogBtnCcount_ = 0;
  int32_t useLoginBtnCcount_ = 0;
};

}  // namespace vostre::app
