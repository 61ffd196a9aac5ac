/*
 * Starts the player only if it has a clip; a null object or a missing player is left alone.
 */
#include "ui/components/FirstClip.h"

#include "engine/render/Animation.h"

void PlayFirstClip(const engine::Ref<engine::SceneObject>& object) {
  if (!object) return;
  auto player = object->GetComponent<engine::Animation>();
  if (player && !player->clips.empty()) player->Play();
}
