#pragma once
// The delayed calls of the component base as a component of its own, for the hot-update code. It
// differs in one point: every disable (also deactivating the object) stops all its routines, so
// pending calls are dropped for good, also after it is enabled again.

#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "support/lang/Box.h"

namespace BrimelFrame::SelfHotRuntime {

class ComponentDelayInvoke : public engine::Behaviour {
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
  void OnDisable() override { StopAllRoutines(); }
};

}  // namespace BrimelFrame::SelfHotRuntime
