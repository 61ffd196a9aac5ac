/*
 * Scripts the channel SDK so that the privacy, initialisation and login calls are each answered
 * with success on the next frame, then sets the channel's type and name.
 */
#include "app/ScriptedChannel.h"

#include "runtime/sdk/ChannelSdk.h"

namespace vostre::app {

void ScriptChannelLoginSuccess() {
  using runtime::sdk::ChannelCall;
  using runtime::sdk::ChannelCallback;
  using runtime::sdk::ChannelSdk;
  using runtime::sdk::Delivery;
  using runtime::sdk::ListenerSlot;
  // Comes first, so that the answers below are added to a cleared SDK instead of being wiped.
  ChannelSdk::Reset();
  ChannelSdk::Script(ChannelCall::ShowPrivacy, {ChannelCallback::Of(ListenerSlot::onPrivaceAgree)}, Delivery::NextFrame, true);
  ChannelSdk::Script(ChannelCall::Init, {ChannelCallback::Of(ListenerSlot::onInitSuccess)}, Delivery::NextFrame, true);
  // The run's player; the token is a stand-in's and still never reaches the log.
  ChannelSdk::Script(ChannelCall::Login, {ChannelCallback::Login({"run-player", "vostre", "run-session-token", ""})},
                     Delivery::NextFrame, true);
  ChannelSdk::SetChannel(kRunChannelType, kRunChannelName);
}

}  // namespace vostre::app
