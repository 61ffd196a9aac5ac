#pragma once
// A text that picks its own largest fitting size: with best fit on, the sizes from the best-fit
// maximum down to the minimum are tried and the first at which every character shows is kept
// (the minimum when none fits).

#include <array>
#include <cstdint>

#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIVertex.h"

class ShrinkText : public engine::Text {
 public:
  int32_t VisibleLines() const { return visibleLines_; }
  // The size of the last build.
  int32_t fittedFontSize() const { return fittedFontSize_; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  engine::TextGenerator generator_;
  std::array<engine::UIVertex, 4> m_TempVerts;
  int32_t visibleLines_ = 0;
  int32_t fittedFontSize_ = 0;
};
