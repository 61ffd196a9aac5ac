#pragma once
// The chapter screen's picture, which turns a horizontal drag into its next or previous event, and
// its light, which pulses while it is shown.

#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListenerList.h"

namespace Vostrelin {

// A drag to the left (the start right of the end) invokes next; any other drag, one that ends where
// it began included, invokes previous. The events are wired by whoever builds the screen.
class ChapterImage : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  engine::ListenerList<> next;
  engine::ListenerList<> previous;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  engine::Vector3 startPoint_;
};

}  // namespace Vostrelin

// While shown, the light fades in and out for ever (3 s each way, in-out cubic), starting dark.
class ChapterOnlyLight : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> lightImage;

  static constexpr float kFadeSeconds = 3.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
