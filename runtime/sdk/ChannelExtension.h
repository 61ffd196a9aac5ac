#pragma once
// The channel SDK's Android extension class and the player's current activity, as far as the
// adapter reaches them: the static "getInstance" and "callFunction"(activity, n), whose answers
// are scripted by number (202: the WeChat open id and access token as JSON; 0: the promotion
// code). Off Android every call raises AndroidJavaError, as the engine's bridge does. Calls are
// recorded by name; answers are never recorded, because 202 carries a credential. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/lang/Exceptions.h"

namespace runtime::sdk {

class AndroidJavaError : public support::lang::Exception {
 public:
  using support::lang::Exception::Exception;
};

// A stand-in of a Java object reference; only its class name is known.
struct JavaObject {
  std::string className;
};

class ChannelExtension {
 public:
  ChannelExtension() = delete;

  static constexpr const char* kPlayerClass = "com.unity3d.player.UnityPlayer";
  static constexpr const char* kExtensionClass = "com.channel.sdk.ChannelExtension";

  // The static field "currentActivity" of the player class.
  static JavaObject CurrentActivity();
  // The extension class's static "getInstance".
  static JavaObject GetInstance();
  // "callFunction"(activity, n) on the extension object: the scripted answer, "" when none.
  static std::string CallFunction(const JavaObject& extension, const JavaObject& activity, int32_t n);

  static void SetAnswer(int32_t n, std::string answer);
  static const std::vector<std::string>& Calls();
  static void Reset();
};

}  // namespace runtime::sdk
