#pragma once
// A 2-D texture: size, texel format, mip count, colour space and, when the content carries them,
// its raw texels. Nothing is drawn; the texels are kept for code that reads them back.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureFormat.h"

namespace engine {

class Texture2D final : public Texture {
 public:
  Texture2D(std::string name, int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
            int32_t mipmapCount = 1, bool linear = false)
      : Texture(std::move(name), width, height), format_(format), mipmapCount_(mipmapCount), linear_(linear) {}

  TextureFormat Format() const { return format_; }
  int32_t MipmapCount() const { return mipmapCount_; }
  bool Linear() const { return linear_; }

  // Width x height x texel size: the bytes a full top level needs.
  uint64_t RawDataSize() const;
  // Refused (false, texels unchanged) when shorter than RawDataSize(); longer data is kept whole.
  bool LoadRawTextureData(std::string_view bytes);
  const std::string& RawTextureData() const { return texels_; }

 private:
  TextureFormat format_ = TextureFormat::RGBA32;
  int32_t mipmapCount_ = 1;
  bool linear_ = false;
  std::string texels_;
};

}  // namespace engine
