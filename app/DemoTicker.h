#pragma once
// The demo scene's one component: every half second of game time a routine sends "DemoTick" on the
// bus, and the handler this component registered logs it through the logger.

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Box.h"

namespace vostre::app {

class DemoTicker : public engine::Behaviour {
 public:
  static constexpr const char* kMessage = "DemoTick";

  int32_t ticks() const { return ticks_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Tick();
  void OnTick(const support::lang::Box& frame, const support::lang::Box&, const support::lang::Box&);

  int32_t ticks_ = 0;
};

}  // namespace vostre::app
