/*
 * Encodes a skin's colours and their range as an object stream and decodes the pixels again.
 * UpdateMaxMin runs the whole way: range, normalising, then SaveColorInfo, which writes what
 * ToBytes builds. CopyColorInfo only fills the record and leaves saving to the caller.
 * SetColorInfo gives back the stored pixels without the range, so values written by UpdateMaxMin
 * come back still normalised. ToBytes and SetColorInfo must agree on names, library, member order
 * and types, so change them together.
 */
#include "battle/crowd/GpuColorSkinInfo.h"

#include <algorithm>
#include <memory>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "support/lang/ToText.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"

using support::nrbf::ArrayValue;
using support::nrbf::ClassLayout;
using support::nrbf::ClassValue;
using support::nrbf::MemberType;
using support::nrbf::PrimitiveType;
using support::nrbf::Value;
using support::nrbf::ValuePtr;

namespace {

// Built on first use, so it does not depend on the initialisation order of other globals.
const MemberType& SingleType() {
  static const MemberType single = MemberType::PrimitiveOf(PrimitiveType::Single);
  return single;
}

const MemberType& ColorType() {
  static const MemberType color = MemberType::Class(GpuColorSkinInfo::kColorClassName, GpuColorSkinInfo::kLibrary);
  return color;
}

// The formatter declares an array of a user class as that class's array type.
const MemberType& PixelsType() {
  static const MemberType pixels =
      MemberType::Class(std::string(GpuColorSkinInfo::kColorClassName) + "[]", GpuColorSkinInfo::kLibrary);
  return pixels;
}

// True when the layout is exactly the class with these Single members, in this order.
bool DeclaresSingles(const ClassLayout& layout, const char* className, std::initializer_list<const char*> members) {
  if (layout.className != className || layout.libraryName != GpuColorSkinInfo::kLibrary) return false;
  // The count is compared first, which keeps the index in the loop within memberNames.
  if (layout.memberNames.size() != members.size()) return false;
  std::size_t i = 0;
  for (const char* member : members) {
    if (layout.memberNames[i] != member || !(layout.memberTypes[i] == SingleType())) return false;
    ++i;
  }
  return true;
}

// Reads by position, so DeclaresSingles must first have confirmed the order of the members and
// their Single type.
float SingleAt(const ClassValue& instance, std::size_t index) { return instance.MemberValue(index).As<float>(); }

}  // namespace

// The range starts from what the record already holds. In a fresh record the first value replaces
// both extremes; a reused record can only widen. Without colours the range stays as it was and a
// record with no pixels is saved, which SetColorInfo reads as nothing.
std::string GpuColorSkinInfo::UpdateMaxMin(std::span<const engine::Color> colors, const std::string& assetpath) {
  for (const engine::Color& c : colors) {
    for (float v : {c.r, c.g, c.b, c.a}) {
      MinValue = std::min(MinValue, v);
      MaxValue = std::max(MaxValue, v);
    }
  }
  engine::Log::Info(" max " + support::lang::ToText(MaxValue) + " minWalue " + support::lang::ToText(MinValue));
  // Taken after the first loop because normalising needs the final extremes. With values from -2
  // to 6 the range is 8, and 0 is stored as 0.25.
  const float range = MaxValue - MinValue;
  // All values equal: no range to spread over, every channel is the minimum.
  auto normalise = [&](float v) { return range > 0 ? (v - MinValue) / range : 0.0f; };
  pixels.clear();
  pixels.reserve(colors.size());
  for (const engine::Color& c : colors) pixels.push_back({normalise(c.r), normalise(c.g), normalise(c.b), normalise(c.a)});
  return SaveColorInfo(assetpath);
}

// max comes before min here, while the stream puts MinValue first; swapped arguments would still
// compile.
void GpuColorSkinInfo::CopyColorInfo(std::span<const engine::Color> colors, float max, float min) {
  MaxValue = max;
  MinValue = min;
  pixels.clear();
  pixels.reserve(colors.size());
  for (const engine::Color& c : colors) pixels.push_back({c.r, c.g, c.b, c.a});
}

std::vector<uint8_t> GpuColorSkinInfo::ToBytes() const {
  // One layout object is shared by all pixels instead of being built for each.
  auto colorLayout = std::make_shared<const ClassLayout>(
      ClassLayout{kColorClassName, kLibrary, {"r", "g", "b", "a"}, {SingleType(), SingleType(), SingleType(), SingleType()}});
  auto rootLayout = std::make_shared<const ClassLayout>(
      ClassLayout{kClassName, kLibrary, {"MinValue", "MaxValue", "pixels"}, {SingleType(), SingleType(), PixelsType()}});
  std::vector<ValuePtr> elements;
  elements.reserve(pixels.size());
  for (const MyGpuColor& p : pixels) {
    elements.push_back(Value::Class(ClassValue(colorLayout, {Value::Of(p.r), Value::Of(p.g), Value::Of(p.b), Value::Of(p.a)})));
  }
  // The array carries the element class, while the pixels member is declared as the array class;
  // SetColorInfo checks both.
  ValuePtr array = Value::Array(ArrayValue(ColorType(), std::move(elements)));
  // Values are matched to the names in rootLayout by position, so both lists must keep the same
  // order.
  return support::nrbf::Writer::Write(
      *Value::Class(ClassValue(rootLayout, {Value::Of(MinValue), Value::Of(MaxValue), array})));
}

std::string GpuColorSkinInfo::SaveColorInfo(const std::string& name) const {
  // "hero.asset" becomes "heroMinMaxBinary.bytes".
  const std::size_t dot = name.rfind('.');
  const std::string path = (dot == std::string::npos ? name : name.substr(0, dot)) + kFileSuffix;
  const std::vector<uint8_t> bytes = ToBytes();
  engine::AtomicFile::Write(path, std::span<const uint8_t>(bytes));
  engine::Log::Info("SaveColorInfo success " + path);
  return path;
}

std::optional<std::vector<engine::Color>> GpuColorSkinInfo::SetColorInfo(std::span<const uint8_t> bytes) {
  try {
    const ValuePtr root = support::nrbf::Reader::Read(bytes);
    if (root->GetKind() != Value::Kind::Class) return std::nullopt;
    const ClassValue& info = root->AsClass();
    const ClassLayout& layout = info.Layout();
    // The count is tested before the names and types, so the fixed indexes 0 to 2 are not used on
    // a shorter layout.
    if (info.ClassName() != kClassName || info.LibraryName() != kLibrary || layout.memberNames.size() != 3 ||
        layout.memberNames[0] != "MinValue" || layout.memberNames[1] != "MaxValue" || layout.memberNames[2] != "pixels" ||
        !(layout.memberTypes[0] == SingleType()) || !(layout.memberTypes[1] == SingleType()) ||
        !(layout.memberTypes[2] == PixelsType())) {
      return std::nullopt;
    }
    const Value& pixelsValue = info.MemberValue(2);
    if (pixelsValue.IsNull()) return std::nullopt;
    const ArrayValue& array = pixelsValue.AsArray();
    // The loop below uses a single index, so only one-dimensional arrays are accepted.
    if (array.Lengths().size() != 1 || !(array.ElementType() == ColorType())) return std::nullopt;
    std::vector<engine::Color> colors;
    colors.reserve(array.Size());
    for (std::size_t i = 0; i < array.Size(); ++i) {
      const Value& element = array.At(i);
      // A null element fails this test too, and one bad element rejects the whole stream, so a
      // caller does not get a partial list.
      if (element.GetKind() != Value::Kind::Class) return std::nullopt;
      const ClassValue& color = element.AsClass();
      // Each element brings its own layout, so the check is repeated for each before its channels
      // are read by index.
      if (!DeclaresSingles(color.Layout(), kColorClassName, {"r", "g", "b", "a"})) return std::nullopt;
      colors.emplace_back(SingleAt(color, 0), SingleAt(color, 1), SingleAt(color, 2), SingleAt(color, 3));
    }
    // A returned list therefore holds at least one colour.
    if (colors.empty()) return std::nullopt;
    return colors;
  } catch (const support::nrbf::NrbfError&) {
    return std::nullopt;
  }
}
