#pragma once
// Shows the current language's text of its key on the second text renderer of its object: at once
// when enabled (without waiting for the table, so a key shows until it loads) and on every
// language switch.

#include <string>

#include "engine/assets/FontAsset.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshText.h"
#include "engine/scene/Behaviour.h"

namespace Localization {

class I18NSdfText : public engine::Behaviour {
 public:
  std::string lanKey;
  engine::Ref<engine::MeshText> _text;
  bool _initialized = false;
  // The text's settings at set-up, kept as the template gave them.
  engine::Ref<engine::FontAsset> _defaultFont;
  float _defaultLineSpacing = 0;
  float _defaultFontSize = 0;

  // Shows str until the next language switch; the text rebuilds at once.
  void SetText(const std::string& str);
  void updateTranslation();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Setup();
};

}  // namespace Localization
