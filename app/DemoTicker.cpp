/*
 * Sends itself messages over the bus. Awake registers the handler before Start launches the
 * sending routine, and OnDestroy takes the handler off again.
 */
#include "app/DemoTicker.h"

#include "engine/core/Time.h"
#include "engine/core/YieldInstructions.h"
#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"

namespace vostre::app {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgHandler;

void DemoTicker::Awake() { MsgDispatcher::Register(kMessage, MsgHandler::Bind(this, &DemoTicker::OnTick)); }

void DemoTicker::Start() { StartRoutine(Tick()); }

// Builds the handler afresh from the same object and method as Awake, because no copy is kept; the
// two must change together.
void DemoTicker::OnDestroy() { MsgDispatcher::UnRegister(kMessage, MsgHandler::Bind(this, &DemoTicker::OnTick)); }

engine::Routine DemoTicker::Tick() {
  for (;;) {
    // Waiting comes first, so the first tick follows half a second after the start.
    co_yield engine::WaitForSeconds(0.5f);
    MsgDispatcher::Send(kMessage, engine::Time::frameCount());
  }
}

void DemoTicker::OnTick(const support::lang::Box& frame, const support::lang::Box&, const support::lang::Box&) {
  ++ticks_;
  MyDebuger::LogFormat("tick {0} at frame {1}, game time {2} s", ticks_, frame, engine::Time::time());
}

}  // namespace vostre::app
