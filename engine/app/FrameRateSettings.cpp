/*
 * Getters and setters share one record, fetched through PerWorld at each call, so a value set in
 * one world does not carry over to the next. Numbers are stored as given, without a range check.
 */
#include "engine/app/FrameRateSettings.h"

#include "engine/core/PerWorld.h"

namespace engine {
namespace {

struct FrameRateFacts {
  int32_t targetFrameRate = FrameRateSettings::kPlatformDefaultRate;
  int32_t vSyncCount = 1;
};

FrameRateFacts& Facts() { return PerWorld<FrameRateFacts>::Get(); }

}  // namespace

int32_t FrameRateSettings::targetFrameRate() { return Facts().targetFrameRate; }
void FrameRateSettings::SetTargetFrameRate(int32_t rate) { Facts().targetFrameRate = rate; }
int32_t FrameRateSettings::vSyncCount() { return Facts().vSyncCount; }
void FrameRateSettings::SetVSyncCount(int32_t count) { Facts().vSyncCount = count; }

}  // namespace engine
