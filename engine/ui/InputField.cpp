/*
 * Funnels text changes through SetText, which cuts, compares, stores, updates the shown text and
 * only then notifies, so listeners see both in step.
 */
#include "engine/ui/InputField.h"

namespace engine {

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ <= 0) return text;
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A code point starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // True at the first code point over the limit: with limit 2, "aéb" is cut at byte 3, keeping
    // both bytes of the é.
    if (count++ == characterLimit_) {
      text.resize(i);
      break;
    }
  }
  return text;
}

void InputField::SetText(std::string text) {
  std::string next = Limited(std::move(text));
  if (next == text_) return;
  text_ = std::move(next);
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
  onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int32_t limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
  textComponent_ = std::move(text);
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
}

}  // namespace engine
