#pragma once
// Applies the language's font record to the toolkit text of its object, and the language's font
// asset to its second-renderer text, every time the fonts are chosen. Set up on its first enable
// only; with neither text it warns and does nothing.

#include <cstdint>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshText.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/localization/I18NFonts.h"

namespace Localization {

class I18NFont : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::MeshText> _meshText;
  bool _initialized = false;
  engine::Ref<engine::Font> _defaultFont;
  float _defaultLineSpacing = 1;
  int32_t _defaultFontSize = 0;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Setup();
  void ApplyFont(const I18NFonts* record);

  bool subscribed_ = false;
};

}  // namespace Localization
