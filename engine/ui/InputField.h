#pragma once
// A field of text typed by the user, set by code here: the text is cut to the character limit
// (counted in code points; 0 means none) and a change invokes the value-changed listeners with the
// new text. The text component, when set, shows the text.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Behaviour {
 public:
  ListenerList<const std::string&> onValueChanged;
  ListenerList<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int32_t characterLimit() const { return characterLimit_; }
  // A new limit cuts the text already there. A negative limit counts as none.
  void SetCharacterLimit(int32_t limit);
  const Ref<Text>& textComponent() const { return textComponent_; }
  void SetTextComponent(Ref<Text> text);
  // Ends an edit: the end-edit listeners get the text.
  void DeactivateInputField() { onEndEdit.Invoke(text_); }

 private:
  friend struct UiFields;

  std::string Limited(std::string text) const;

  std::string text_;
  int32_t characterLimit_ = 0;
  Ref<Text> textComponent_;
};

}  // namespace engine
