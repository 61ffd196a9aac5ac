#include "ui/components/FirstClip.h"

void PlayFirstClip(const engine::Ref<engine::SceneObject>& object) {
  if (!object) return;
  // The clip-list player arrives with the engine's animation stand-in.
  (void)object;
}
