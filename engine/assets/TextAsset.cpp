#include "engine/assets/TextAsset.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool InRange(uint8_t byte, uint8_t low, uint8_t high) { return byte >= low && byte <= high; }

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // Length of the sequence and the range its second byte must fall in (Unicode table 3-7).
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (lead == 0xE0) {
      length = 3, low = 0xA0;
    } else if (InRange(lead, 0xE1, 0xEC) || InRange(lead, 0xEE, 0xEF)) {
      length = 3;
    } else if (lead == 0xED) {
      length = 3, high = 0x9F;
    } else if (lead == 0xF0) {
      length = 4, low = 0x90;
    } else if (InRange(lead, 0xF1, 0xF3)) {
      length = 4;
    } else if (lead == 0xF4) {
      length = 4, high = 0x8F;
    }
    size_t good = length == 0 ? 0 : 1;
    if (good == 1) {
      if (i + 1 < bytes.size() && InRange(static_cast<uint8_t>(bytes[i + 1]), low, high)) {
        good = 2;
        while (good < length && i + good < bytes.size() &&
               InRange(static_cast<uint8_t>(bytes[i + good]), 0x80, 0xBF)) {
          ++good;
        }
      }
    }
    if (length != 0 && good == length) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out.append(kReplacement);
      i += good == 0 ? 1 : good;
    }
  }
  return out;
}

std::string TextAsset::Text() const {
  std::string_view view = bytes_;
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  return RepairUtf8(view);
}

}  // namespace engine
