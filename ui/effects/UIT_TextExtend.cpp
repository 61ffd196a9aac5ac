/*
 * Spreads the characters of each laid-out line by moving their vertices sideways after the base
 * text has built its mesh. One helper works out which characters count, from the cached line
 * layout and the style tags, and both the mesh step and the preferred width use it, so the two
 * agree on what takes up spacing. Character indexes refer to the whole text, tags included,
 * because they also locate the vertices.
 */
#include "ui/effects/UIT_TextExtend.h"

#include <algorithm>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "support/lang/Utf8.h"

namespace {

// Compiled once on first use, since building a regex is costly. The lazy .*? ends each opening tag
// at its first closing bracket.
const std::regex& StyleTags() {
  static const std::regex tags(
      "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<Size=.*?>|</Size>|<color=.*?>|</color>|<Color=.*?>|</Color>|"
      "<material=.*?>|</material>");
  return tags;
}

// The share of a line's added width that lies to the left of its anchor.
float AlignmentFactor(engine::TextAnchor anchor) {
  using engine::TextAnchor;
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1;
  }
  engine::Log::Error("Invalid Convertions Here!");
  return 0;
}

}  // namespace

std::vector<std::vector<int32_t>> UIT_TextExtend::KeptCharactersByLine() const {
  // Lines count characters in code points; the tags are found on the UTF-8 bytes of each line.
  const std::string& bytes = text();
  std::vector<size_t> characterStart;
  // Steps by the decoded length, so the loop relies on that length never being zero.
  for (size_t at = 0; at < bytes.size(); at += support::lang::DecodeUtf8(bytes, at).length) {
    characterStart.push_back(at);
  }
  const auto total = static_cast<int32_t>(characterStart.size());
  // The extra entry lets a line that ends at the last character look up its end offset.
  characterStart.push_back(bytes.size());
  const auto& lines = cachedTextGenerator().lines();
  std::vector<std::vector<int32_t>> kept(lines.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    // The cached layout may belong to a longer text, so line starts are clamped; the next start is
    // also held at or above this one, which keeps the length from going negative.
    const int32_t start = std::clamp(lines[l].startCharIdx, 0, total);
    const int32_t end = l + 1 < lines.size() ? std::clamp(lines[l + 1].startCharIdx, start, total) : total;
    std::vector<bool> inTag(static_cast<size_t>(end - start), false);
    if (supportRichText()) {
      const size_t lineStart = characterStart[static_cast<size_t>(start)];
      const std::string line = bytes.substr(lineStart, characterStart[static_cast<size_t>(end)] - lineStart);
      for (auto match = std::sregex_iterator(line.begin(), line.end(), StyleTags()); match != std::sregex_iterator();
           ++match) {
        const size_t from = lineStart + static_cast<size_t>(match->position());
        const size_t to = from + static_cast<size_t>(match->length());
        for (int32_t c = start; c < end; ++c) {
          const size_t at = characterStart[static_cast<size_t>(c)];
          // In "a<b>c" characters 1 to 3 fall inside the match, so 0 and 4 are kept.
          if (at >= from && at < to) inTag[static_cast<size_t>(c - start)] = true;
        }
      }
    }
    for (int32_t c = start; c < end; ++c) {
      if (!inTag[static_cast<size_t>(c - start)]) kept[l].push_back(c);
    }
  }
  return kept;
}

void UIT_TextExtend::OnPopulateMesh(engine::VertexHelper& mesh) {
  engine::Text::OnPopulateMesh(mesh);
  if (m_characterSpacing == 0) return;
  std::vector<engine::UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  const float spacing = static_cast<float>(m_characterSpacing);
  const float factor = AlignmentFactor(alignment());
  for (const std::vector<int32_t>& line : KeptCharactersByLine()) {
    const auto count = static_cast<float>(line.size());
    for (size_t k = 0; k < line.size(); ++k) {
      // Three characters with spacing 4 shift by 0, 4, 8 when left-aligned, -4, 0, 4 when centred
      // and -8, -4, 0 when right-aligned.
      const float shift = spacing * static_cast<float>(k) - factor * spacing * (count - 1);
      // Six stream vertices, two triangles, are taken for each character; the bound in the loop
      // skips characters beyond the end of the mesh.
      const size_t first = static_cast<size_t>(line[k]) * 6;
      for (size_t v = first; v < first + 6 && v < stream.size(); ++v) stream[v].position.x += shift;
    }
  }
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

float UIT_TextExtend::preferredWidth() const {
  size_t widest = 0;
  for (const auto& line : KeptCharactersByLine()) widest = std::max(widest, line.size());
  // A line of n characters has n - 1 gaps: five characters with spacing 4 add 16.
  return engine::Text::preferredWidth() +
         (static_cast<float>(widest) - 1) * static_cast<float>(m_characterSpacing);
}
