/*
 * Records only the formats switched off, one set per world, so an empty set means that every known
 * format is supported.
 */
#include "engine/assets/TextureFormatSupport.h"

#include <set>

#include "engine/core/PerWorld.h"

namespace engine {
namespace {

struct UnsupportedFormats {
  std::set<TextureFormat> formats;
};

}  // namespace

bool TextureFormatSupport::Supports(TextureFormat format) {
  // Tested first, because an unknown number is normally absent from the set and would count as
  // supported.
  if (BytesPerTexel(format) == 0) return false;
  return PerWorld<UnsupportedFormats>::Get().formats.count(format) == 0;
}

void TextureFormatSupport::SetSupported(TextureFormat format, bool supported) {
  auto& unsupported = PerWorld<UnsupportedFormats>::Get().formats;
  if (supported) {
    unsupported.erase(format);
  } else {
    unsupported.insert(format);
  }
}

}  // namespace engine
