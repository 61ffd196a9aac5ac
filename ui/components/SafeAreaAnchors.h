#pragma once
// Anchors a UI rect to the screen's safe area: minimum anchor = safe-area position / screen size,
// maximum anchor = (position + size) / screen size, in floating division.

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"

void AnchorToSafeArea(const engine::Ref<engine::RectTransform>& rect);
