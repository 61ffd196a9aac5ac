#pragma once
// One audio id's play limiter and clip cache. A play is accepted only when more than
// MinPlayInternal seconds of real time have passed since the last accepted one, so slowing or
// pausing the game does not change the spacing. The count is 1 after every accepted play, so
// MaxCount never refuses one; it stays for the callers that read it.

#include <cstdint>

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"

namespace BrimelFrame {

class AudioPlayerInfo {
 public:
  AudioPlayerInfo(int32_t id, int32_t maxcount, float minPlayInternal)
      : ID(id), MaxCount(maxcount), MinPlayInternal(minPlayInternal) {}

  bool CanPlay();
  void ResetCount();

  int32_t ID = 0;
  int32_t MaxCount = 0;
  float MinPlayInternal = 0;
  int32_t CurrentCount = 0;
  float lastPlayTime = -1;  // real seconds since start-up; -1: never played
  engine::Ref<engine::AudioClip> mClip;
};

}  // namespace BrimelFrame
