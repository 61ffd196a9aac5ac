#pragma once
// The channel SDK of `vostre run`: the stand-in scripted for a successful login, so that the
// loading panel's login runs the adapter's whole state machine (privacy dialog, initialisation,
// login, login-closed step) one frame apart each, as a store's SDK answers on the main thread.

#include <cstdint>

namespace vostre::app {

inline constexpr int32_t kRunChannelType = 5;
inline constexpr const char* kRunChannelName = "vostre-run";

void ScriptChannelLoginSuccess();

}  // namespace vostre::app
