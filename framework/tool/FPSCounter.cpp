/*
 * Start hands the field to the engine once; SetTagetFrameRate bypasses the field, so the two rates
 * can differ afterwards.
 */
#include "framework/tool/FPSCounter.h"

#include "engine/app/FrameRateSettings.h"

namespace BrimelFrame::Tool {

void FPSCounter::Start() {
  engine::FrameRateSettings::SetVSyncCount(0);
  engine::FrameRateSettings::SetTargetFrameRate(m_TagetFrameRate);
}

void FPSCounter::SetTagetFrameRate(int32_t framerate) { engine::FrameRateSettings::SetTargetFrameRate(framerate); }

}  // namespace BrimelFrame::Tool
