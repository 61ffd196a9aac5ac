// Object streams arrive from the content network: whatever the bytes, the reader either gives a
// value or raises NrbfError; a value it gives maps or fails cleanly, and writes back to a stream
// that reads as the same content.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Reader.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"

namespace {

void TryTables(const support::nrbf::Value& root) {
  try {
    (void)assets::tables::ToAssetBundleConfig(root);
  } catch (const support::nrbf::NrbfError&) {
  }
  try {
    (void)assets::tables::ToABMD5(root);
  } catch (const support::nrbf::NrbfError&) {
  }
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
  support::nrbf::ValuePtr root;
  try {
    root = support::nrbf::Reader::Read(std::span<const uint8_t>(data, size));
  } catch (const support::nrbf::NrbfError&) {
    return 0;
  }
  TryTables(*root);
  TryRoundTrip(*root);
  return 0;
}
