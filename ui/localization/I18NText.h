#pragma once
// Shows the current language's text of its key on the toolkit text of its object, once the
// language's table has loaded (the text stays as it is until then), and again on every language
// switch; applies the language's font record when fonts are chosen. Without a toolkit text it
// warns and tries again on its next enable.

#include <cstdint>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "ui/localization/I18NFonts.h"

namespace Localization {

class I18NText : public engine::Behaviour {
 public:
  std::string lanKey;
  engine::Ref<engine::Text> _text;
  bool _initialized = false;
  engine::Ref<engine::Font> _defaultFont;
  float _defaultLineSpacing = 1;
  int32_t _defaultFontSize = 0;

  // Shows str until the next language switch; the text rebuilds at once.
  void SetText(const std::string& str);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Setup();
  void ApplyFont(const I18NFonts* record);
  // Fire-and-forget: waits, a frame at a time, for the table; ends when the component dies first.
  static engine::tasks::Task<void> UpdateText(engine::Ref<I18NText> self);
};

}  // namespace Localization
