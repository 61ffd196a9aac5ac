#pragma once
// Marks an image as language-dependent in templates; it does nothing itself.

#include "engine/scene/Behaviour.h"

namespace Localization {

class I18NImage : public engine::Behaviour {};

}  // namespace Localization
