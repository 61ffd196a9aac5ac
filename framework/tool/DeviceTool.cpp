/*
 * Keeps the target frame rate in local preferences and holds two static callback chains that
 * callers add to, remove from and, for pause, run through ExcAppPause. The frame rate is only
 * stored and read back here, and the benchmark level is a constant.
 */
#include "framework/tool/DeviceTool.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/tool/LocalPrefsTool.h"
#include "support/lang/ToText.h"

namespace {
constexpr float kBenchmarkLevel = 50;
}  // namespace

float DeviceTool::getBenchmarkLevel() { return kBenchmarkLevel; }

bool DeviceTool::checkIsLowPhone(float checkBenchmark) {
  // The level is fixed at 50, so the default threshold of 30 gives false and a threshold of 50 or
  // more gives true.
  const float level = getBenchmarkLevel();
  engine::Log::Info("checkIsLowPhone level " + support::lang::ToText(level));
  return level <= checkBenchmark;
}

int32_t DeviceTool::GetTargetFrame() { return BrimelFrame::Tool::LocalPrefsTool::GetInt(DeviceTargetFrameKey, 60); }

void DeviceTool::SetTargetFrame(int32_t frame) { BrimelFrame::Tool::LocalPrefsTool::SetInt(DeviceTargetFrameKey, frame); }

void DeviceTool::AddWxShow(WxShowCallback callback) {
  // Stays true after RemoveWxShow, so it tells that a callback was once added, not that one
  // remains.
  _hasRegist = true;
  _onWxShow().Add(std::move(callback));
}

void DeviceTool::RemoveWxShow(const WxShowCallback& callback) { _onWxShow().Remove(callback); }

bool DeviceTool::HasRegist() { return _hasRegist; }

void DeviceTool::AddAppPause(AppPauseCallback callback) { _OnAppPause().Add(std::move(callback)); }

void DeviceTool::RemoveAppPause(const AppPauseCallback& callback) { _OnAppPause().Remove(callback); }

void DeviceTool::ExcAppPause(bool pause) { _OnAppPause().Invoke(pause); }

support::lang::Event<void()>& DeviceTool::_onWxShow() {
  // Built on first use, so a callback added during another file's static initialisation finds a
  // constructed chain.
  static support::lang::Event<void()> chain;
  return chain;
}

support::lang::Event<void(bool)>& DeviceTool::_OnAppPause() {
  static support::lang::Event<void(bool)> chain;
  return chain;
}
