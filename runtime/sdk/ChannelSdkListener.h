/*
 * The channel SDK's callbacks, once as an interface to implement and once as an enum, so that a
 * callback can be kept as data and turned into a call later. Enum and interface list the same
 * names in the same order. Success calls carry a user or a pay result where there is one, failures
 * an error, a text or the pay result.
 */
#pragma once
// What the channel SDK calls back, on the main thread. The slot order is the SDK's own and stays.

#include <cstdint>
#include <string>

#include "runtime/sdk/ChannelRecords.h"

namespace runtime::sdk {

enum class ListenerSlot : int32_t {
  onInitSuccess,
  onInitFailed,
  onLoginSuccess,
  onSwitchAccountSuccess,
  onLoginFailed,
  onLogoutSuccess,
  onSucceed,
  onFailed,
  onPaySuccess,
  onPayFailed,
  onPayCancel,
  onExitSuccess,
  onPrivaceAgree,
  onPrivaceRefuse,
};
// Must grow with the enum: onInitSuccess is 0 and onPrivaceRefuse is 13, which makes 14 slots.
inline constexpr int32_t kListenerSlotCount = 14;

class ChannelSdkListener {
 public:
  virtual ~ChannelSdkListener() = default;

  virtual void onInitSuccess() = 0;
  virtual void onInitFailed(const ChannelError& error) = 0;
  virtual void onLoginSuccess(const ChannelUser& user) = 0;
  virtual void onSwitchAccountSuccess(const ChannelUser& user) = 0;
  virtual void onLoginFailed(const ChannelError& error) = 0;
  virtual void onLogoutSuccess() = 0;
  virtual void onSucceed(const std::string& text) = 0;
  virtual void onFailed(const std::string& text) = 0;
  virtual void onPaySuccess(const ChannelPayResult& result) = 0;
  virtual void onPayFailed(const ChannelPayResult& result) = 0;
  virtual void onPayCancel(const ChannelPayResult& result) = 0;
  virtual void onExitSuccess() = 0;
  virtual void onPrivaceAgree() = 0;
  virtual void onPrivaceRefuse() = 0;
};

}  // namespace runtime::sdk
