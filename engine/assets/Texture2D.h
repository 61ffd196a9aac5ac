#pragma once
// A 2-D texture: size, texel format, mip count, colour space and, when the content carries them,
// its raw texels. Nothing is drawn; the texels are kept for code that reads them back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureFormat.h"
#include "engine/math/Color.h"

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
  // Refused (false, texels unchanged) when shorter than RawDataSize() or when the texture is no
  // longer readable; longer data is kept whole.
  bool LoadRawTextureData(std::string_view bytes);
  const std::string& RawTextureData() const { return texels_; }

  // Hands the texels to the (absent) GPU; counted. Made no longer readable, the texels stay here
  // for tests but CPU reads and loads are refused from then on.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  bool isReadable() const { return readable_; }
  int32_t ApplyCount() const { return applyCount_; }
  bool AppliedWithMipmaps() const { return appliedWithMipmaps_; }

  // The texel at (x, y) of the top level, rows bottom up; none when not readable, out of the
  // texture or not loaded.
  std::optional<Color> GetPixel(int32_t x, int32_t y) const;

 private:
  TextureFormat format_ = TextureFormat::RGBA32;
  int32_t mipmapCount_ = 1;
  bool linear_ = false;
  bool readable_ = true;
  bool appliedWithMipmaps_ = false;
  int32_t applyCount_ = 0;
  std::string texels_;
};

}  // namespace engine
