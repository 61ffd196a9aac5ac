#include "startup/HiddenTaps.h"

namespace vostre::app {

bool HiddenTaps::Tap(Button button, float realTime) {
  int32_t& count = button == Button::Log ? clickLogBtnCcount_ : useLoginBtnCcount_;
  const bool quick = realTime - clicktimer_ <= kChainGapSeconds;
  clicktimer_ = realTime;
  if (!quick) {
    count = 0;
    return false;
  }
  // Saturates: a chain held on for ever must not overflow the counter.
  if (count < kFiringCount) return ++count == kFiringCount;
  return false;
}

}  // namespace vostre::app
