#pragma once
// Chat and text widgets: the dialog bubble that fits its height to its message, the time marker,
// and the text holder that others scale.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

// Height = the message text's rect height + 70; the width stays.
class ChatDialog : public engine::Behaviour {
 public:
  static constexpr float kPadding = 70;

  engine::Ref<engine::Text> textMsg;
  engine::Ref<engine::RectTransform> rectTransform;

  void fixHeight();
};

class ChatTimeMarker : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> dateTime;

  void Init(const std::string& date);
};

class TextSizeScaler : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> comp;

 protected:
  void Awake() override { comp = GetComponent<engine::Text>(); }
};
