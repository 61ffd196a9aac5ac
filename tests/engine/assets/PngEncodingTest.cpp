/*
 * Encodes texels with EncodePng and decodes them through libpng itself, so the encoder is checked
 * against an independent reader.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <vector>

#include "engine/assets/PngEncoding.h"
#include "support/lang/Exceptions.h"

namespace {

// An unreadable image gives an empty vector, which can't equal the texels a test expects.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& bytes, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  // Set after the begin call, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = format;
  std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, back.data(), 0, nullptr)) return {};
  return back;
}

TEST(PngEncoding, KeepsTheTexelsInBothLayouts) {
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128};
  EXPECT_EQ(Decode(engine::EncodePng(2, 1, rgba), PNG_FORMAT_RGBA), rgba);
  const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(Decode(engine::EncodePng(2, 2, rgb, 3), PNG_FORMAT_RGB), rgb);
}

TEST(PngEncoding, RefusesTexelsThatDoNotMatch) {
  const std::vector<uint8_t> rgba(8);
  // A 2 x 2 image with four channels needs 16 bytes, and only 8 are given.
  EXPECT_THROW(engine::EncodePng(2, 2, rgba), support::lang::ArgumentError);
  EXPECT_THROW(engine::EncodePng(0, 1, {}), support::lang::ArgumentError);
  EXPECT_THROW(engine::EncodePng(2, 1, rgba, 2), support::lang::ArgumentError);
}

}  // namespace
