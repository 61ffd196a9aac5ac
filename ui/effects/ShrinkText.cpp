#include "ui/effects/ShrinkText.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"


void ShrinkText::OnPopulateMesh(engine::VertexHelper& mesh) {
  mesh.Clear();
  if (!font()) return;
  const engine::Ref<engine::RectTransform> rect = rectTransform();
  engine::TextGenerationSettings settings = GetGenerationSettings(rect ? rect->rect().Size() : engine::Vector2::Zero());
  if (resizeTextForBestFit()) {
    const int32_t smallest = std::clamp(resizeTextMinSize(), 1, kLargestBestFitSize);
    const int32_t largest = std::clamp(resizeTextMaxSize(), smallest, kLargestBestFitSize);
    bool fitted = false;
    for (int32_t size = largest; size >= smallest; --size) {
      settings.fontSize = size;
      if (generator_.Populate(text(), settings)) {
        fitted = true;
        break;
      }
    }
    // Nothing fits: the smallest size, cut off.
    if (!fitted) {
      settings.fontSize = smallest;
      generator_.Populate(text(), settings);
    }
  } else {
    generator_.Populate(text(), settings);
  }
  fittedFontSize_ = settings.fontSize;
  // The toolkit rounds to whole pixels only on pixel-perfect canvases, which this engine has not:
  // the quads keep the generator's positions in UI units, as the toolkit's text places them.
  const float unitsPerPixel = 1 / settings.scaleFactor;
  const auto& verts = generator_.verts();
  for (size_t i = 0; i + 3 < verts.size(); i += 4) {
    for (size_t corner = 0; corner < 4; ++corner) {
      m_TempVerts[corner] = verts[i + corner];
      m_TempVerts[corner].position = m_TempVerts[corner].position * unitsPerPixel;
    }
    mesh.AddUIVertexQuad(m_TempVerts);
  }
  visibleLines_ = generator_.lineCount();
}
