/*
 * Plays the channel SDK from a script: a call is recorded, a matching scripted answer is looked
 * up, and its callbacks go to the current listener, either inside the call or on a later frame.
 * Listener, script, records and channel identity share one process-wide state. Answers must be
 * scripted before the call they belong to, since a call without one stays silent.
 */
#include "runtime/sdk/ChannelSdk.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"

namespace runtime::sdk {
namespace {

// One answer may carry several callbacks, delivered in order. Without repeat it serves a single
// call and is then removed.
struct ScriptedAnswer {
  ChannelCall call;
  std::vector<ChannelCallback> callbacks;
  Delivery delivery;
  bool repeat;
};

struct SdkState {
  ChannelSdkListener* listener = nullptr;
  std::deque<ScriptedAnswer> answers;
  std::vector<RecordedChannelCall> calls;
  int32_t channelType = kUnknownChannelType;
  std::string channelName;
  // Bumped by Reset, so that a delivery queued before it is dropped.
  uint64_t generation = 0;
};

SdkState& State() {
  static SdkState state;
  return state;
}

// The callbacks are taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first wait.
engine::tasks::Task<void> DeliverLater(std::vector<ChannelCallback> callbacks, uint64_t generation) {
  co_await engine::tasks::NextFrame();
  for (const ChannelCallback& callback : callbacks) {
    // Tested before each callback, not just once, because a callback may itself call Reset, and
    // the rest must then be dropped.
    if (State().generation != generation) co_return;
    ChannelSdk::Deliver(callback);
  }
}

// Single-use answers go first, in the order they were scripted, then the first repeating one. With
// a single-use failure and a repeating success scripted for Login, the first login fails and later
// ones succeed, whichever was scripted first.
void Answer(ChannelCall call) {
  SdkState& state = State();
  auto found = std::find_if(state.answers.begin(), state.answers.end(),
                            [call](const ScriptedAnswer& a) { return a.call == call && !a.repeat; });
  if (found == state.answers.end()) {
    found = std::find_if(state.answers.begin(), state.answers.end(),
                         [call](const ScriptedAnswer& a) { return a.call == call; });
  }
  if (found == state.answers.end()) return;
  // Copied out because the erase ends the iterator's life, and because a callback run below may
  // script more answers or reset the state.
  ScriptedAnswer answer = *found;
  if (!answer.repeat) state.answers.erase(found);
  if (answer.delivery == Delivery::AtOnce) {
    // These callbacks run before the SDK call returns, so a listener may be called while its own
    // call to Login, say, is still in progress.
    for (const ChannelCallback& callback : answer.callbacks) ChannelSdk::Deliver(callback);
  } else {
    DeliverLater(std::move(answer.callbacks), state.generation).Forget();
  }
}

void Record(ChannelCall call, RecordedChannelCall record = {}) {
  // The kind is set here, so callers fill in only the details.
  record.call = call;
  State().calls.push_back(std::move(record));
}

// Recording comes first, so a listener answered at once already finds the call in Calls.
void RecordAndAnswer(ChannelCall call) {
  Record(call);
  Answer(call);
}

}  // namespace

ChannelCallback ChannelCallback::Of(ListenerSlot slot, std::string text) {
  ChannelCallback callback;
  callback.slot = slot;
  callback.text = std::move(text);
  return callback;
}

// The slot is fixed, so the user always arrives as a successful login.
ChannelCallback ChannelCallback::Login(ChannelUser user) {
  ChannelCallback callback;
  callback.slot = ListenerSlot::onLoginSuccess;
  callback.user = std::move(user);
  return callback;
}

ChannelCallback ChannelCallback::Pay(ListenerSlot slot, ChannelPayResult result) {
  ChannelCallback callback;
  callback.slot = slot;
  callback.payResult = std::move(result);
  return callback;
}

// The pointer is not owned. Set another listener or null before this one is destroyed, or a
// delivery still queued would call into a dead object. Clearing with null is recorded as a call
// too, and no scripted answer is looked up.
void ChannelSdk::SetListener(ChannelSdkListener* listener) {
  Record(ChannelCall::SetListener);
  State().listener = listener;
}

ChannelSdkListener* ChannelSdk::Listener() { return State().listener; }
void ChannelSdk::ShowPrivacy() { RecordAndAnswer(ChannelCall::ShowPrivacy); }
void ChannelSdk::Init() { RecordAndAnswer(ChannelCall::Init); }
void ChannelSdk::Login() { RecordAndAnswer(ChannelCall::Login); }
void ChannelSdk::Logout() { RecordAndAnswer(ChannelCall::Logout); }

void ChannelSdk::Pay(const ChannelOrder& order, const ChannelRole& role) {
  RecordedChannelCall record;
  record.order = order;
  record.role = role;
  Record(ChannelCall::Pay, std::move(record));
  Answer(ChannelCall::Pay);
}

void ChannelSdk::CreateRole(const ChannelRole& role) {
  RecordedChannelCall record;
  record.role = role;
  Record(ChannelCall::CreateRole, std::move(record));
  Answer(ChannelCall::CreateRole);
}

void ChannelSdk::UpdateRole(const ChannelRole& role) {
  RecordedChannelCall record;
  record.role = role;
  Record(ChannelCall::UpdateRole, std::move(record));
  Answer(ChannelCall::UpdateRole);
}

void ChannelSdk::ShowToolBar(int32_t place) {
  RecordedChannelCall record;
  record.place = place;
  Record(ChannelCall::ShowToolBar, std::move(record));
  // Places 1 to 6 exist. A call with 0 or 7 is recorded and logged but gets no answer, so a
  // scripted one stays for the next valid call.
  if (place < 1 || place > 6) {
    engine::Log::Warning("ChannelSdk ShowToolBar: no place " + std::to_string(place));
    return;
  }
  Answer(ChannelCall::ShowToolBar);
}

void ChannelSdk::HideToolBar() { RecordAndAnswer(ChannelCall::HideToolBar); }
// The two getters read what SetChannel stored and leave no record.
int32_t ChannelSdk::GetChannelType() { return State().channelType; }
std::string ChannelSdk::GetChannelName() { return State().channelName; }
void ChannelSdk::ExitGame() { RecordAndAnswer(ChannelCall::ExitGame); }

// Answers are appended, so several single-use ones for the same call are served in turn.
void ChannelSdk::Script(ChannelCall call, std::vector<ChannelCallback> callbacks, Delivery delivery, bool repeat) {
  State().answers.push_back({call, std::move(callbacks), delivery, repeat});
}

void ChannelSdk::SetChannel(int32_t type, std::string name) {
  State().channelType = type;
  State().channelName = std::move(name);
}

const std::vector<RecordedChannelCall>& ChannelSdk::Calls() { return State().calls; }

int32_t ChannelSdk::CountOf(ChannelCall call) {
  const auto& calls = State().calls;
  return static_cast<int32_t>(
      std::count_if(calls.begin(), calls.end(), [call](const RecordedChannelCall& c) { return c.call == call; }));
}

// The generation must survive the wipe and grow. If it is 4, the state is cleared and then set to
// 5, so a delivery queued under 4 no longer matches. Starting again from 0 could let an old
// delivery pass as a new one.
void ChannelSdk::Reset() {
  const uint64_t generation = State().generation + 1;
  State() = SdkState{};
  State().generation = generation;
}

void ChannelSdk::Deliver(const ChannelCallback& callback) {
  // The listener is read at delivery, not when the call was made, so a late callback goes to
  // whichever listener is set by then. With none set the callback is lost, not kept.
  ChannelSdkListener* listener = State().listener;
  if (!listener) return;
  // The slot decides which part of the callback is passed on: the text, the user, the payment
  // result or nothing. Other parts that were filled in are ignored.
  switch (callback.slot) {
    case ListenerSlot::onInitSuccess: return listener->onInitSuccess();
    case ListenerSlot::onInitFailed: return listener->onInitFailed({callback.text});
    case ListenerSlot::onLoginSuccess: return listener->onLoginSuccess(callback.user);
    case ListenerSlot::onSwitchAccountSuccess: return listener->onSwitchAccountSuccess(callback.user);
    case ListenerSlot::onLoginFailed: return listener->onLoginFailed({callback.text});
    case ListenerSlot::onLogoutSuccess: return listener->onLogoutSuccess();
    case ListenerSlot::onSucceed: return listener->onSucceed(callback.text);
    case ListenerSlot::onFailed: return listener->onFailed(callback.text);
    case ListenerSlot::onPaySuccess: return listener->onPaySuccess(callback.payResult);
    case ListenerSlot::onPayFailed: return listener->onPayFailed(callback.payResult);
    case ListenerSlot::onPayCancel: return listener->onPayCancel(callback.payResult);
    case ListenerSlot::onExitSuccess: return listener->onExitSuccess();
    case ListenerSlot::onPrivaceAgree: return listener->onPrivaceAgree();
    case ListenerSlot::onPrivaceRefuse: return listener->onPrivaceRefuse();
  }
}

}  // namespace runtime::sdk
