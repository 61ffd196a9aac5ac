#pragma once
// A text that picks its own largest fitting size: with best fit on, the sizes from the best-fit
// maximum down to the minimum are tried and the first at which every character shows is kept
// (the minimum when none fits), as the toolkit's text builds it; it also tells how many lines the
// last build laid out.

#include <cstdint>

#include "engine/ui/Text.h"

class ShrinkText : public engine::Text {
 public:
  int32_t VisibleLines() const { return visibleLines_; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  int32_t visibleLines_ = 0;
};
