#pragma once
// The bake side's min/max codec of the 8-bit matrix texture: 8-bit texels hold [0, 1] only, so the
// baked values are stored normalised to the skin's range and the shader scales them back with the
// range kept beside the skin. The record is kept as an object stream beside the baked asset.
//
// The stream holds the class "GpuColorSkinInfo" (plain fields MinValue, MaxValue and pixels) and
// its array of "MyGpuColor" (fields r, g, b, a), both of the library kLibrary. The reader accepts
// exactly that layout and nothing else.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

struct MyGpuColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

class GpuColorSkinInfo {
 public:
  static constexpr const char* kClassName = "GpuColorSkinInfo";
  static constexpr const char* kColorClassName = "MyGpuColor";
  static constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr const char* kFileSuffix = "MinMaxBinary.bytes";

  float MinValue = 3.4028235e38f;
  float MaxValue = -3.4028235e38f;
  std::vector<MyGpuColor> pixels;

  // Widens the range over every channel, logs it, stores the colours normalised to it (0 for a
  // range of zero width) and saves beside assetpath; the saved file's path.
  std::string UpdateMaxMin(std::span<const engine::Color> colors, const std::string& assetpath);
  // Stores the range and the colours as they are.
  void CopyColorInfo(std::span<const engine::Color> colors, float max, float min);
  // Writes the object stream to name cut at its last "." (the whole name without one) +
  // "MinMaxBinary.bytes", atomically; logs and gives the path. A failed write raises IOError.
  std::string SaveColorInfo(const std::string& name) const;

  // The object stream of this record.
  std::vector<uint8_t> ToBytes() const;
  // The pixels of a stream of this layout; nothing for another layout, a damaged stream, or a
  // record without pixels.
  static std::optional<std::vector<engine::Color>> SetColorInfo(std::span<const uint8_t> bytes);
};
