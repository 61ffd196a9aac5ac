#pragma once
// Device-level settings and notices for the hot-update code: a fixed benchmark level, the chosen
// target frame rate (stored only; applying it is up to its readers), the pause chain that the
// window manager feeds, and the shown-again chain the hot-update code registers on. Main thread only.

#include <cstdint>

#include "support/lang/Delegate.h"
#include "support/lang/Event.h"

class DeviceTool {
 public:
  using WxShowCallback = support::lang::Delegate<void()>;
  using AppPauseCallback = support::lang::Delegate<void(bool)>;

  static constexpr const char* DeviceTargetFrameKey = "DeviceTargetFrameKey";

  static float getBenchmarkLevel();
  // Low-end when the fixed level does not exceed the threshold; the level goes to the engine log.
  static bool checkIsLowPhone(float checkBenchmark = 30);

  // 60 on a fresh install, which is then stored.
  static int32_t GetTargetFrame();
  static void SetTargetFrame(int32_t frame);

  static void AddWxShow(WxShowCallback callback);
  // Removes the last occurrence.
  static void RemoveWxShow(const WxShowCallback& callback);
  static bool HasRegist();

  static void AddAppPause(AppPauseCallback callback);
  static void RemoveAppPause(const AppPauseCallback& callback);
  // Runs the pause chain in the order of adding.
  static void ExcAppPause(bool pause);

 private:
  static support::lang::Event<void()>& _onWxShow();
  static support::lang::Event<void(bool)>& _OnAppPause();
  static inline bool _hasRegist = false;
};
