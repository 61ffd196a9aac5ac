#pragma once
// A text with letter spacing: after the toolkit builds the mesh, each line's characters move apart
// by m_characterSpacing, the line staying anchored by its alignment (left, centre or right).
// With rich text on, the characters of style tags do not count and do not move.

#include <cstdint>
#include <vector>

#include "engine/ui/Text.h"

class UIT_TextExtend : public engine::Text {
 public:
  int32_t m_characterSpacing = 0;

  // The toolkit's width plus the spacing of the line with the most characters.
  float preferredWidth() const override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  // Per line of the last layout, the indexes (in characters) that spacing moves.
  std::vector<std::vector<int32_t>> KeptCharactersByLine() const;
};
