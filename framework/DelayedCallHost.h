#pragma once
// A behaviour that offers delayed calls: by seconds of game time or by frames, with callbacks of no,
// one or three values whose arguments are captured now. Refused with a warning while the object is
// inactive. Lambdas with plain parameter lists pick their overload; a generic lambda
// ([](auto...)) fits several and does not compile.

#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class DelayedCallHost : public engine::Behaviour {
 public:
  using Box = support::lang::Box;
  using Callback = std::function<void()>;
  using Callback1 = std::function<void(const Box&)>;
  using Callback3 = std::function<void(const Box&, const Box&, const Box&)>;

  void Delay(float seconds, Callback onFinished);
  void Delay(float seconds, Callback1 onFinishe, Box param = {});
  void Delay(float seconds, Callback3 onFinished, Box param = {}, Box param1 = {}, Box param2 = {});
  void DelayFrame(int32_t framecount, Callback onFinished);
  void DelayFrame(int32_t framecount, Callback1 onFinished, Box param = {});
  void DelayFrame(int32_t framecount, Callback3 onFinished, Box param = {}, Box param1 = {}, Box param2 = {});

 protected:
  DelayedCallHost() = default;
};

}  // namespace BrimelFrame
