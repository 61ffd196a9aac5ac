/*
 * Checks the texel buffer against the stated size, then calls libpng twice: once to learn the
 * space needed and once to write the file.
 */
#include "engine/assets/PngEncoding.h"

#include <png.h>

#include <stdexcept>
#include <string>

#include "support/lang/Exceptions.h"

namespace engine {

std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& texels, int32_t channels) {
  if (channels != 3 && channels != 4) throw support::lang::ArgumentError("EncodePng: 3 or 4 channels");
  // The sign checks come first, as the casts would turn a negative size into a huge one. A 2 by 3
  // RGBA image needs 2 * 3 * 4 = 24 bytes.
  if (width < 1 || height < 1 ||
      texels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                           static_cast<std::size_t>(channels)) {
    throw support::lang::ArgumentError("EncodePng: the texels do not match the size");
  }
  // The simplified API keeps libpng's error jumps inside libpng and reports failure as 0.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only sets size. A row stride of 0 means tightly packed rows.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, texels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, texels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  // size now holds the bytes written.
  out.resize(size);
  return out;
}

}  // namespace engine
