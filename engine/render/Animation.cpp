/*
 * Starts a clip by name once it is found in the list, making it the current clip and adding it to
 * the history.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"

namespace engine {

bool Animation::Play() {
  if (clips.empty()) {
    Log::Warning("Animation: '" + GetName() + "' has no clip to play", this);
    return false;
  }
  return Play(clips.front());
}

bool Animation::Play(std::string_view clip) {
  if (std::find(clips.begin(), clips.end(), clip) == clips.end()) {
    Log::Warning("Animation: '" + GetName() + "' has no clip \"" + EscapedText(clip) + "\"", this);
    return false;
  }
  playing_ = clip;
  // Replaying the current clip adds another entry.
  played_.emplace_back(clip);
  return true;
}

}  // namespace engine
