#pragma once
// The font of the second text renderer: a prepared glyph atlas made from a source font, with the
// point size it was made at and its line height. Nothing is rasterised; texts read the metrics.

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class FontAsset final : public Asset {
 public:
  explicit FontAsset(std::string name, float pointSize = 36, float lineHeight = 0, std::string sourceFontName = {})
      : Asset(std::move(name)),
        pointSize_(pointSize),
        lineHeight_(lineHeight > 0 ? lineHeight : pointSize),
        sourceFontName_(std::move(sourceFontName)) {}

  float PointSize() const { return pointSize_; }
  // The point size when the content gives none.
  float LineHeight() const { return lineHeight_; }
  // The font the atlas was made from, by name; empty when the content does not say.
  const std::string& SourceFontName() const { return sourceFontName_; }

 private:
  float pointSize_ = 36;
  float lineHeight_ = 36;
  std::string sourceFontName_;
};

}  // namespace engine
