/*
 * Fits the bubble to the text's current rect, so the text must have its final size first: a height
 * of 100 gives 170.
 */
#include "ui/components/ChatWidgets.h"

void ChatDialog::fixHeight() {
  const engine::Ref<engine::RectTransform> text = textMsg->rectTransform();
  rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->rect().height + kPadding);
}

void ChatTimeMarker::Init(const std::string& date) { dateTime->SetText(date); }
