#pragma once
// A clickable element: a click of the left button on it, while it is active, enabled and
// interactable (its own flag and every canvas group above it), invokes the click listeners in the
// order added. Its target graphic (the image beside it unless set) is what shows its state.

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListenerList.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
 public:
  ListenerList<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;

  const Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic) { targetGraphic_ = std::move(graphic); }
  // The target graphic when it is an image.
  Ref<Image> image() const { return targetGraphic_.Cast<Image>(); }
  void SetImage(const Ref<Image>& image) { targetGraphic_ = image; }

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  friend struct UiFields;

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
