/*
 * Lets left clicks through to the listeners only while the button can be used.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(*transform()); }

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Awake() {
  // A graphic set before Awake is kept.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

}  // namespace engine
