/*
 * Makes text from a view of the stored bytes, so dropping the mark and repairing sequences leaves
 * the asset unchanged.
 */
#include "engine/assets/TextAsset.h"

#include "support/lang/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string TextAsset::Text() const {
  std::string_view view = bytes_;
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  return support::lang::RepairUtf8(view);
}

}  // namespace engine
