#include "engine/assets/Texture2D.h"

namespace engine {

uint64_t Texture2D::RawDataSize() const {
  if (Width() <= 0 || Height() <= 0) return 0;
  return static_cast<uint64_t>(Width()) * static_cast<uint64_t>(Height()) *
         static_cast<uint64_t>(BytesPerTexel(format_));
}

bool Texture2D::LoadRawTextureData(std::string_view bytes) {
  if (bytes.size() < RawDataSize()) return false;
  texels_.assign(bytes);
  return true;
}

}  // namespace engine
