#pragma once
// A font's metrics as the text layout reads them.

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Font final : public Asset {
 public:
  explicit Font(std::string name, int32_t fontSize = 16, int32_t lineHeight = 0)
      : Asset(std::move(name)), fontSize_(fontSize), lineHeight_(lineHeight > 0 ? lineHeight : fontSize) {}

  int32_t FontSize() const { return fontSize_; }
  // The font size when the content gives none.
  int32_t LineHeight() const { return lineHeight_; }

 private:
  int32_t fontSize_ = 16;
  int32_t lineHeight_ = 16;
};

}  // namespace engine
