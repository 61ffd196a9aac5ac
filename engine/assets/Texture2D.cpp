/*
 * Keeps a texture's raw bytes and decodes single texels from them on request. Loading and reading
 * both depend on the readable flag, which Apply can clear and nothing here sets again.
 */
#include "engine/assets/Texture2D.h"

#include "engine/assets/TexelCodec.h"

namespace engine {

uint64_t Texture2D::RawDataSize() const {
  if (Width() <= 0 || Height() <= 0) return 0;
  // Widened before multiplying: 32768 x 32768 texels of 16 bytes need 2^34 bytes, too many for 32
  // bits.
  return static_cast<uint64_t>(Width()) * static_cast<uint64_t>(Height()) *
         static_cast<uint64_t>(BytesPerTexel(format_));
}

bool Texture2D::LoadRawTextureData(std::string_view bytes) {
  if (!readable_ || bytes.size() < RawDataSize()) return false;
  texels_.assign(bytes);
  return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  ++applyCount_;
  appliedWithMipmaps_ = updateMipmaps;
  if (makeNoLongerReadable) readable_ = false;
}

std::optional<Color> Texture2D::GetPixel(int32_t x, int32_t y) const {
  if (!readable_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return std::nullopt;
  // Row by row: at width 4, (1, 2) is index 9. Decode gives none if the loaded bytes end before
  // it.
  const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
  return TexelCodec::Decode(format_, texels_, index);
}

}  // namespace engine
