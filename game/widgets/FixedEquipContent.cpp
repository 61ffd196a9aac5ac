/*
 * Defers each write to a routine that waits for the end of the frame, so a caller that reads this
 * rect right after FixedSize or FixedPosition still sees the old values.
 */
#include "game/widgets/FixedEquipContent.h"

#include <utility>

#include "engine/core/YieldInstructions.h"

engine::Ref<engine::RectTransform> FixedEquipContent::OwnRect() const { return transform().Cast<engine::RectTransform>(); }

void FixedEquipContent::FixedSize() { StartRoutine(FixedSizeAtEndOfFrame()); }

void FixedEquipContent::FixedPosition(engine::Ref<engine::RectTransform> target) {
  StartRoutine(FixedPositionAtEndOfFrame(std::move(target)));
}

engine::Routine FixedEquipContent::FixedSizeAtEndOfFrame() {
  co_yield engine::WaitForEndOfFrame();
  // Both references are tested after the wait, because either object may have been destroyed since
  // the call.
  const engine::Ref<engine::RectTransform> own = OwnRect();
  if (own && content) own->SetSizeDelta(content->rect().Size());
}

engine::Routine FixedEquipContent::FixedPositionAtEndOfFrame(engine::Ref<engine::RectTransform> target) {
  co_yield engine::WaitForEndOfFrame();
  const engine::Ref<engine::RectTransform> own = OwnRect();
  // A target 300 high puts this rect at (0, -300).
  if (own && target) own->SetAnchoredPosition({0, -target->rect().height});
}
