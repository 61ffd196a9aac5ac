// Texel formats: half-float narrowing and widening, texels written and read in each format, raw
// loads refused when short, apply making a texture non-readable, and the device's format support.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/TexelCodec.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureFormatSupport.h"
#include "engine/math/HalfFloat.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Color;
using engine::FloatToHalf;
using engine::HalfToFloat;
using engine::TexelCodec;
using engine::Texture2D;
using engine::TextureFormat;

// The expected value is given as bits: one sign bit, five exponent bits and ten mantissa bits.
// Comparing bits also tells -0 from 0, which compare equal as floats.
struct HalfCase {
  float value;
  uint16_t half;
};

TEST(HalfFloatTest, NarrowsToNearestWithTiesToEven) {
  // Between 1 and 2 halves lie 2^-10 apart, so 1 + 2^-11 is midway between 0x3C00 and 0x3C01 and
  // goes to the even 0x3C00, while 1 + 3 * 2^-11 is midway between 0x3C01 and 0x3C02 and goes up.
  // At the top the step is 32, so 65520 is the midpoint above 65504 and becomes infinity.
  const HalfCase cases[] = {
      {0.0f, 0x0000},
      {-0.0f, 0x8000},
      {1.0f, 0x3C00},
      {-2.0f, 0xC000},
      {0.5f, 0x3800},
      {0.1f, 0x2E66},
      {1.0f / 3.0f, 0x3555},
      {65504.0f, 0x7BFF},                       // the largest half
      {65519.0f, 0x7BFF},                       // just below the rounding edge
      {65520.0f, 0x7C00},                       // rounds to infinity
      {1.0f + 0x1p-11f, 0x3C00},                // a tie keeps the even mantissa
      {1.0f + 3 * 0x1p-11f, 0x3C02},            // a tie rounds up to the even one
      {0x1p-14f, 0x0400},                       // the smallest normal
      {0x1p-24f, 0x0001},                       // the smallest subnormal
      {0x1p-25f, 0x0000},                       // half of it: a tie, to even zero
      {1.5f * 0x1p-25f, 0x0001},                // above the tie
      {-0x1p-30f, 0x8000},                      // underflow keeps the sign
      {3 * 0x1p-24f, 0x0003},
      {std::numeric_limits<float>::infinity(), 0x7C00},
      {-std::numeric_limits<float>::infinity(), 0xFC00},
      {1e10f, 0x7C00},
  };
  for (const HalfCase& c : cases) {
    EXPECT_EQ(FloatToHalf(c.value), c.half) << c.value;
  }
  // Checks only what makes a value a NaN: all exponent bits set and a mantissa that is not zero.
  // With a zero mantissa it would have turned into infinity. The payload is left open.
  const uint16_t nan = FloatToHalf(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan & 0x7C00, 0x7C00);
  EXPECT_NE(nan & 0x03FF, 0);
}

TEST(HalfFloatTest, WidensExactlyAndRoundTripsEveryHalf) {
  // Exponent bits 13 give 2^(13 - 15) = 1/4 and the mantissa is 341, so the value is (1 +
  // 341/1024) / 4 = 0.333251953125.
  EXPECT_EQ(HalfToFloat(0x3555), 0.333251953125f);
  EXPECT_EQ(HalfToFloat(0x0001), 0x1p-24f);
  // The largest subnormal: there is no implied leading one, just 1023 steps of 2^-24.
  EXPECT_EQ(HalfToFloat(0x03FF), 1023 * 0x1p-24f);
  EXPECT_EQ(HalfToFloat(0x7BFF), 65504.0f);
  EXPECT_EQ(HalfToFloat(0xFC00), -std::numeric_limits<float>::infinity());
  // Read through the sign bit, because -0 == 0 would pass even if the sign were lost.
  EXPECT_TRUE(std::signbit(HalfToFloat(0x8000)));
  EXPECT_TRUE(std::isnan(HalfToFloat(0x7E00)));
  // The counter is wider than a half on purpose: a 16-bit one would wrap from 0xFFFF to 0 and the
  // loop would never end.
  for (uint32_t bits = 0; bits <= 0xFFFF; ++bits) {
    const auto half = static_cast<uint16_t>(bits);
    // NaNs are skipped since their payload need not survive. Infinities have a zero mantissa and
    // stay in the check.
    if ((half & 0x7C00) == 0x7C00 && (half & 0x03FF) != 0) continue;  // NaNs
    ASSERT_EQ(FloatToHalf(HalfToFloat(half)), half) << bits;
  }
}

TEST(TexelCodecTest, EachFormatLaysOutAndReadsBackItsTexels) {
  // The first colour has channels below 0 and above 1, which the float formats must keep and the
  // 8-bit ones must clamp.
  const std::vector<Color> colors = {Color(0.25f, -1.5f, 2.0f, 1.0f), Color(0, 0.5f, 1, 0.2f)};
  struct Case {
    TextureFormat format;
    // Size of both texels together, for example 2 texels * 4 channels * 2 bytes = 16 for RGBAHalf.
    std::size_t bytes;
    Color first;  // texel 0 as read back
  };
  // 0.25 * 255 is 63.75, hence 64. Channels a format does not store read back as fixed values:
  // alpha as 1 for RGB24, and red, green and blue as 0 for Alpha8.
  const Case cases[] = {
      {TextureFormat::RGBAHalf, 16, Color(0.25f, -1.5f, 2.0f, 1.0f)},
      {TextureFormat::RGBAFloat, 32, Color(0.25f, -1.5f, 2.0f, 1.0f)},
      // 8-bit channels hold [0, 1]: out-of-range values are clamped, 0.25 rounds to 64 / 255.
      {TextureFormat::RGBA32, 8, Color(64 / 255.0f, 0, 1, 1)},
      {TextureFormat::ARGB32, 8, Color(64 / 255.0f, 0, 1, 1)},
      {TextureFormat::RGB24, 6, Color(64 / 255.0f, 0, 1, 1)},
      {TextureFormat::Alpha8, 2, Color(0, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    const std::string bytes = TexelCodec::Encode(c.format, colors);
    ASSERT_EQ(bytes.size(), c.bytes) << static_cast<int>(c.format);
    EXPECT_EQ(TexelCodec::Decode(c.format, bytes, 0), c.first) << static_cast<int>(c.format);
    EXPECT_FALSE(TexelCodec::Decode(c.format, bytes, 2)) << "past the last texel";
    // Without its last byte texel 1 is incomplete, so it must give no colour rather than one made
    // from partial data.
    EXPECT_FALSE(TexelCodec::Decode(c.format, bytes.substr(0, bytes.size() - 1), 1)) << "a cut texel";
  }
  // Half channels are little-endian binary16: 0.25 is 0x3400.
  const std::string half = TexelCodec::Encode(TextureFormat::RGBAHalf, colors);
  // The low byte comes first. The cast matters because plain char may be signed, and a byte of 255
  // would then compare as -1 in the alpha check below.
  EXPECT_EQ(static_cast<unsigned char>(half[0]), 0x00);
  EXPECT_EQ(static_cast<unsigned char>(half[1]), 0x34);
  // ARGB keeps alpha first.
  const std::string argb = TexelCodec::Encode(TextureFormat::ARGB32, colors);
  EXPECT_EQ(static_cast<unsigned char>(argb[0]), 255);
  // A value outside the enumeration gives an empty result in both directions instead of falling
  // back to some layout.
  EXPECT_TRUE(TexelCodec::Encode(static_cast<TextureFormat>(99), colors).empty());
  EXPECT_FALSE(TexelCodec::Decode(static_cast<TextureFormat>(99), half, 0));
}

TEST(Texture2DTest, RawLoadsAreSizeCheckedAndApplyCanEndReading) {
  struct Case {
    TextureFormat format;
    // Width * height * bytes per texel: 6 * 8 = 48, 6 * 16 = 96 and 6 * 4 = 24.
    uint64_t size;  // 3 x 2 texels
  };
  for (const Case& c : {Case{TextureFormat::RGBAHalf, 48}, Case{TextureFormat::RGBAFloat, 96}, Case{TextureFormat::RGBA32, 24}}) {
    Texture2D texture("T", 3, 2, c.format, 1, true);
    EXPECT_EQ(texture.RawDataSize(), c.size);
    // A short load must be refused as a whole; the next line checks that no part of it was stored.
    EXPECT_FALSE(texture.LoadRawTextureData(std::string(c.size - 1, '\0'))) << "one byte short";
    EXPECT_TRUE(texture.RawTextureData().empty());
    EXPECT_TRUE(texture.LoadRawTextureData(std::string(c.size, '\0')));
  }

  std::vector<Color> texels(6, Color(0, 0, 0, 0));
  // Index 4 is y * width + x = 1 * 3 + 1. The channel values are exact in half precision, so the
  // pixel read back can be compared for equality.
  texels[4] = Color(1.5f, 2.5f, -3, 0.125f);  // (x 1, y 1)
  Texture2D texture("T", 3, 2, TextureFormat::RGBAHalf, 1, true);
  EXPECT_EQ(texture.filterMode, engine::FilterMode::Bilinear);
  ASSERT_TRUE(texture.LoadRawTextureData(TexelCodec::Encode(TextureFormat::RGBAHalf, texels)));
  EXPECT_EQ(texture.GetPixel(1, 1), texels[4]);
  // x = 3 is the first column past the width; this and the negative row give no colour instead of
  // wrapping or clamping.
  EXPECT_FALSE(texture.GetPixel(3, 0));
  EXPECT_FALSE(texture.GetPixel(0, -1));

  // The first argument is about mipmaps, the second gives up CPU access; from here on the texture
  // is not readable.
  texture.Apply(false, true);
  EXPECT_EQ(texture.ApplyCount(), 1);
  EXPECT_FALSE(texture.AppliedWithMipmaps());
  EXPECT_FALSE(texture.isReadable());
  EXPECT_FALSE(texture.GetPixel(1, 1)) << "no CPU reads once handed over";
  // 48 bytes is the right size, so this load is refused only because the texture is no longer
  // readable.
  EXPECT_FALSE(texture.LoadRawTextureData(std::string(48, '\0')));
  EXPECT_EQ(texture.RawTextureData(), TexelCodec::Encode(TextureFormat::RGBAHalf, texels)) << "texels unchanged";
}

// The support table belongs to the running world: formats start out supported, can be switched off
// one by one, and the next world starts fresh. The inner block ends the first world before the
// second is made.
TEST(TextureFormatSupportTest, EveryKnownFormatUntilTheDeviceSaysOtherwiseAndFreshPerWorld) {
  {
    vostre::test::TestWorld t;
    EXPECT_TRUE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAHalf));
    EXPECT_TRUE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAFloat));
    EXPECT_FALSE(engine::TextureFormatSupport::Supports(static_cast<TextureFormat>(99)));
    engine::TextureFormatSupport::SetSupported(TextureFormat::RGBAHalf, false);
    EXPECT_FALSE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAHalf));
    EXPECT_TRUE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAFloat));
    // Switched off and on again, to show that a refusal can be taken back.
    engine::TextureFormatSupport::SetSupported(TextureFormat::RGBAFloat, false);
    engine::TextureFormatSupport::SetSupported(TextureFormat::RGBAFloat, true);
    EXPECT_TRUE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAFloat));
  }
  vostre::test::TestWorld next;
  // RGBAHalf was still switched off when the first world ended, so true here means the setting did
  // not carry over.
  EXPECT_TRUE(engine::TextureFormatSupport::Supports(TextureFormat::RGBAHalf));
}

}  // namespace
