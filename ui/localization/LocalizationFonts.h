#pragma once
// The component of the "LocalizationFonts" template: hands the per-language fonts and the
// language list of the content to the manager when it starts, and keeps its object for the run.

#include <vector>

#include "engine/app/SystemLanguage.h"
#include "engine/scene/Behaviour.h"
#include "ui/localization/I18NFonts.h"
#include "ui/localization/I18NSdfFonts.h"

namespace Localization {

class LocalizationFonts : public engine::Behaviour {
 public:
  std::vector<I18NFonts> langFonts;
  std::vector<I18NSdfFonts> langSdfFonts;
  std::vector<engine::SystemLanguage> languages{engine::SystemLanguage::ChineseSimplified};

 protected:
  void Start() override;
};

}  // namespace Localization
