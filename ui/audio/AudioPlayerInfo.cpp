/*
 * Real time drives the limiter: an accepted play stamps lastPlayTime, and ResetCount stamps it as
 * well, so after a reset the next play also has to wait out MinPlayInternal.
 */
#include "ui/audio/AudioPlayerInfo.h"

#include "engine/core/Time.h"

namespace BrimelFrame {

bool AudioPlayerInfo::CanPlay() {
  const float now = engine::Time::realtimeSinceStartup();
  if (lastPlayTime == -1) {
    lastPlayTime = now;
    ++CurrentCount;
    return true;
  }
  if (now - lastPlayTime <= MinPlayInternal) return false;
  if (CurrentCount >= MaxCount) return false;
  CurrentCount = 0;
  lastPlayTime = now;
  ++CurrentCount;
  return true;
}

void AudioPlayerInfo::ResetCount() {
  CurrentCount = 0;
  lastPlayTime = engine::Time::realtimeSinceStartup();
}

}  // namespace BrimelFrame
