// Object streams arrive from the content network: whatever the bytes, the reader either gives a
// value or raises NrbfError; a value it gives maps or fails cleanly, and writes back to a stream
// that reads as the same content. The tables' straight readers never raise, and what they read
// is what the generic reader's values map to.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Reader.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"

namespace {

// The generic reading of a table: its records (none inside for another root); none when it fails.
template <class Table, class Map>
std::optional<std::optional<Table>> Generic(const support::nrbf::Value* root, Map map) {
  if (!root) return std::nullopt;
  try {
    return map(*root);
  } catch (const support::nrbf::NrbfError&) {
    return std::nullopt;
  }
}

// A table read straight must be the generic reading's table.
template <class Table>
void SameAsGeneric(const std::optional<Table>& straight, const std::optional<std::optional<Table>>& generic) {
  if (straight && (!generic || *generic != straight)) std::abort();
}

void TryTables(std::span<const uint8_t> bytes, const support::nrbf::Value* root) {
  SameAsGeneric(assets::tables::ReadStreamedAssetBundleConfig(bytes),
                Generic<assets::tables::AssetBundleConfig>(root, assets::tables::ToAssetBundleConfig));
  SameAsGeneric(assets::tables::ReadStreamedABMD5(bytes), Generic<assets::tables::ABMD5>(root, assets::tables::ToABMD5));
}

void TryRoundTrip(const support::nrbf::Value& root) {
  std::vector<uint8_t> written;
  try {
    written = support::nrbf::Writer::Write(root);
  } catch (const support::nrbf::NrbfError&) {
    return;  // a value the typed writer cannot express (a primitive root, say)
  }
  support::nrbf::ValuePtr again = support::nrbf::Reader::Read(written);
  if (!support::nrbf::SameContent(root, *again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  support::nrbf::ValuePtr root;
  try {
    root = support::nrbf::Reader::Read(bytes);
  } catch (const support::nrbf::NrbfError&) {
  }
  TryTables(bytes, root.get());
  if (!root) return 0;
  TryRoundTrip(*root);
  return 0;
}
