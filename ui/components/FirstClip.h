#pragma once
// Plays the first clip of an object's clip-list animation player, when the object exists and has
// one.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

void PlayFirstClip(const engine::Ref<engine::SceneObject>& object);
