/*
 * Converts colours to and from the byte layouts of the texture formats, texel after texel with no
 * padding between rows. Encode appends each colour channel by channel; Decode works out the
 * texel's byte offset and reads the channels back in the same order, so the two switches must stay
 * in step. Both take the texel size from BytesPerTexel, whose 0 for an unknown format ends them
 * early.
 */
#include "engine/assets/TexelCodec.h"

#include <bit>
#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/math/HalfFloat.h"

namespace engine {
namespace {

// Shifts instead of copying memory, so the lowest byte comes first whatever the host's byte order:
// 0x3C00 in two bytes is written as 00 3C.
void PutLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

uint32_t GetLittle(std::string_view bytes, std::size_t at, int count) {
  uint32_t value = 0;
  // The cast through unsigned char matters where char is signed: a byte FF would otherwise widen
  // to FFFFFFFF and overwrite the higher bytes in the OR.
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Borrows the red channel of Color32, so clamping and rounding match that type: 0.2 gives 51, and
// FromByte turns 51 back into 0.2.
uint8_t Byte(float channel) { return Color32::FromColor(Color(channel, 0, 0, 0)).r; }

float FromByte(uint32_t byte) { return static_cast<float>(byte) / 255.0f; }

}  // namespace

std::string TexelCodec::Encode(TextureFormat format, std::span<const Color> colors) {
  std::string out;
  const int32_t size = BytesPerTexel(format);
  if (size == 0) return out;
  out.reserve(colors.size() * static_cast<std::size_t>(size));
  for (const Color& c : colors) {
    switch (format) {
      case TextureFormat::Alpha8: out.push_back(static_cast<char>(Byte(c.a))); break;
      case TextureFormat::RGB24:
        for (float v : {c.r, c.g, c.b}) out.push_back(static_cast<char>(Byte(v)));
        break;
      case TextureFormat::RGBA32:
        for (float v : {c.r, c.g, c.b, c.a}) out.push_back(static_cast<char>(Byte(v)));
        break;
      case TextureFormat::ARGB32:
        for (float v : {c.a, c.r, c.g, c.b}) out.push_back(static_cast<char>(Byte(v)));
        break;
      case TextureFormat::RGBAHalf:
        for (float v : {c.r, c.g, c.b, c.a}) PutLittle(out, FloatToHalf(v), 2);
        break;
      case TextureFormat::RGBAFloat:
        for (float v : {c.r, c.g, c.b, c.a}) PutLittle(out, std::bit_cast<uint32_t>(v), 4);
        break;
    }
  }
  return out;
}

std::optional<Color> TexelCodec::Decode(TextureFormat format, std::string_view bytes, std::size_t index) {
  const int32_t size = BytesPerTexel(format);
  if (size == 0) return std::nullopt;
  // The division drops a partial texel at the end: 10 bytes of RGB24 hold 3 texels, so index 3
  // gives none. Checking the index before multiplying also keeps the offset inside the bytes.
  const std::size_t texels = bytes.size() / static_cast<std::size_t>(size);
  if (index >= texels) return std::nullopt;
  const std::size_t at = index * static_cast<std::size_t>(size);
  auto byteAt = [&](int i) { return FromByte(GetLittle(bytes, at + i, 1)); };
  auto halfAt = [&](int i) { return HalfToFloat(static_cast<uint16_t>(GetLittle(bytes, at + 2 * i, 2))); };
  auto floatAt = [&](int i) { return std::bit_cast<float>(GetLittle(bytes, at + 4 * i, 4)); };
  switch (format) {
    case TextureFormat::Alpha8: return Color(0, 0, 0, byteAt(0));
    case TextureFormat::RGB24: return Color(byteAt(0), byteAt(1), byteAt(2), 1);
    case TextureFormat::RGBA32: return Color(byteAt(0), byteAt(1), byteAt(2), byteAt(3));
    // Alpha is stored first here, so red starts at byte 1.
    case TextureFormat::ARGB32: return Color(byteAt(1), byteAt(2), byteAt(3), byteAt(0));
    case TextureFormat::RGBAHalf: return Color(halfAt(0), halfAt(1), halfAt(2), halfAt(3));
    case TextureFormat::RGBAFloat: return Color(floatAt(0), floatAt(1), floatAt(2), floatAt(3));
  }
  return std::nullopt;
}

}  // namespace engine
