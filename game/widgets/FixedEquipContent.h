#pragma once
// Copies a scroll content's size or height into this rect at the end of the frame, once the layout
// of the frame has settled. The size goes into sizeDelta, which is the rect's size for anchors that
// do not stretch.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

class FixedEquipContent : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> content;

  // This rect takes the size of content.
  void FixedSize();
  // This rect's anchored position becomes (0, -height of the given content).
  void FixedPosition(engine::Ref<engine::RectTransform> target);

 private:
  engine::Routine FixedSizeAtEndOfFrame();
  engine::Routine FixedPositionAtEndOfFrame(engine::Ref<engine::RectTransform> target);
  engine::Ref<engine::RectTransform> OwnRect() const;
};
