#include "ui/effects/ShrinkText.h"

void ShrinkText::OnPopulateMesh(engine::VertexHelper& mesh) {
  // The toolkit's text already fits by trying the sizes from the largest down and places its quads
  // unrounded (it rounds only on pixel-perfect canvases, which the engine has not).
  engine::Text::OnPopulateMesh(mesh);
  visibleLines_ = font() ? cachedTextGenerator().lineCount() : 0;
}
