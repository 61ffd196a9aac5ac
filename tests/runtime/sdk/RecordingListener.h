/*
 * Each override appends one string to `calls`, so a test can compare the whole run of callbacks,
 * in order and with repeats, against a list of expected strings. An entry is the slot's name alone
 * or, where the slot takes an argument, the name, one space and one piece of that argument.
 */
#pragma once
// A channel SDK listener that writes down which slot was called with what.

#include <string>
#include <vector>

#include "runtime/sdk/ChannelSdkListener.h"

namespace vostre::test {

class RecordingListener : public runtime::sdk::ChannelSdkListener {
 public:
  // Nothing here clears the list: a test that looks at a later phase clears it first or expects
  // the full history.
  std::vector<std::string> calls;

  void onInitSuccess() override { calls.push_back("onInitSuccess"); }
  // An empty message still leaves the space behind the name: "onInitFailed ".
  void onInitFailed(const runtime::sdk::ChannelError& e) override { calls.push_back("onInitFailed " + e.message); }
  void onLoginSuccess(const runtime::sdk::ChannelUser& u) override { calls.push_back("onLoginSuccess " + u.uid); }
  void onSwitchAccountSuccess(const runtime::sdk::ChannelUser& u) override {
    calls.push_back("onSwitchAccountSuccess " + u.uid);
  }
  void onLoginFailed(const runtime::sdk::ChannelError& e) override { calls.push_back("onLoginFailed " + e.message); }
  void onLogoutSuccess() override { calls.push_back("onLogoutSuccess"); }
  void onSucceed(const std::string& t) override { calls.push_back("onSucceed " + t); }
  void onFailed(const std::string& t) override { calls.push_back("onFailed " + t); }
  void onPaySuccess(const runtime::sdk::ChannelPayResult& r) override { calls.push_back("onPaySuccess " + r.orderId); }
  void onPayFailed(const runtime::sdk::ChannelPayResult& r) override { calls.push_back("onPayFailed " + r.orderId); }
  void onPayCancel(const runtime::sdk::ChannelPayResult& r) override { calls.push_back("onPayCancel " + r.orderId); }
  void onExitSuccess() override { calls.push_back("onExitSuccess"); }
  void onPrivaceAgree() override { calls.push_back("onPrivaceAgree"); }
  void onPrivaceRefuse() override { calls.push_back("onPrivaceRefuse"); }
};

}  // namespace vostre::test
