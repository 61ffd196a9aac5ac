/*
 * Checks what AssetBundle::LoadFromMemory does with input it can't fully use, from archives cut
 * short or altered to descriptions and assets that don't decode. Input comes from BundleWriter,
 * from ZipArchiveWriter where the description itself must be bad, and from RawZip where the entry
 * names must be. The outcome depends on the level of the fault: a bad archive or description
 * refuses the whole bundle with null and one error, a bad asset fails only when it is loaded, and
 * a bad member or entry name costs a warning. Tests that judge log texts open a CapturedLog before
 * the load in question.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchiveReader.h"
#include "tools/content/writers/ZipArchiveWriter.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::BundleWriter;
using engine::LogChannel;

// The archive holds three entries in the order a, b, bundle.json, declaring 200 bytes, 6 bytes and
// the size of the description. DeclaredSizesAreHeldToTheLimits depends on these numbers and on
// that order.
std::string SmallBundle() {
  BundleWriter writer("small");
  writer.AddAsset("a", AssetKind::Text, std::string(200, 'a'));
  writer.AddAsset("b", AssetKind::Text, "stored");
  return writer.Write();
}

// A zip written straight through libzip, for names and layouts our writer refuses to make.
std::string RawZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, &error);
  // Closing the archive gives up its reference to the buffer source. This extra reference keeps
  // the source alive so the finished bytes can be read back, and zip_source_free releases it at
  // the end.
  zip_source_keep(output);
  for (const auto& [name, bytes] : entries) {
    // The last argument 0 leaves the bytes owned by the caller. libzip reads them only in
    // zip_close, so the strings in entries must live until then, which the reference parameter
    // ensures.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
  }
  // The archive is written into the buffer here, so the source can't be opened for reading or
  // measured before this call.
  zip_close(archive);
  zip_source_open(output);
  zip_stat_t stat;
  zip_source_stat(output, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_read(output, bytes.data(), stat.size);
  zip_source_close(output);
  zip_source_free(output);
  zip_error_fini(&error);
  return bytes;
}

// Lists only the asset "a". Other entries put next to it in an archive are therefore never the
// reason a description is refused.
const char* kDescription = R"({"name": "raw", "assets": [{"name": "a", "type": "text", "file": "a"}]})";

// The uncut archive must load first, or the nulls below would prove nothing. The loop then tries
// each shorter length, from the empty input up to one byte short of the whole.
TEST(BundleDamage, EveryTruncationGivesNullAndAnErrorLine) {
  const std::string good = SmallBundle();
  ASSERT_NE(AssetBundle::LoadFromMemory(good), nullptr);
  for (size_t length = 0; length < good.size(); ++length) {
    // A new capture in each pass keeps the count to this one length, so exactly one error means
    // neither silence nor a second report of the same failure.
    vostre::test::CapturedLog log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(std::string_view(good).substr(0, length)), nullptr) << length;
    const auto errors = log->Texts(LogChannel::Error);
    ASSERT_EQ(errors.size(), 1u) << length;
    EXPECT_TRUE(errors[0].starts_with("AssetBundle: cannot load a bundle from memory: ")) << errors[0];
  }
}

// A changed byte may land in a field that nothing verifies, so a load that succeeds is allowed
// here. The rule is that null comes with exactly one error, and that an accepted bundle survives
// loading all its assets.
TEST(BundleDamage, FlippedBytesNeverCrashAndNullAlwaysComesWithAnError) {
  const std::string good = SmallBundle();
  size_t refused = 0;
  for (size_t at = 0; at < good.size(); ++at) {
    std::string bad = good;
    // XOR with a nonzero value changes the byte whatever it was: 'P', 0x50, becomes 0x0a.
    bad[at] = static_cast<char>(bad[at] ^ 0x5a);
    vostre::test::CapturedLog log;
    auto bundle = AssetBundle::LoadFromMemory(bad);
    if (!bundle) {
      ++refused;
      EXPECT_EQ(log->Texts(LogChannel::Error).size(), 1u) << at;
    } else {
      // The results are ignored on purpose, as an asset may be null after the change. Only getting
      // through the loads matters.
      for (const auto& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
    }
  }
  // Most bytes are covered by a CRC, a signature, a size or the consistency checks.
  EXPECT_GT(refused, good.size() / 2);
}

TEST(BundleDamage, DamagedEntryDataIsCaughtByItsCrc) {
  BundleWriter writer("crc");
  writer.AddAsset("a", AssetKind::Text, "0123456789abcdef0123456789abcdef");
  std::string bytes = writer.Write();
  const size_t data = bytes.find("bundle.json");  // the first entry is "a"; its data follows its name
  ASSERT_NE(data, std::string::npos);
  // A local header has 30 fixed bytes, then the one-letter name, so the data starts at index 31
  // and this changes its third byte, index 33. Headers, names and sizes stay as written, which
  // leaves the content as the only sign of damage.
  bytes[30 + 1 + 2] ^= 0x01;  // inside the deflated data of "a"
  vostre::test::CapturedLog log;
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
  ASSERT_EQ(log->Texts(LogChannel::Error).size(), 1u);
  EXPECT_NE(log->Texts(LogChannel::Error)[0].find("damaged archive: the entry a is damaged"), std::string::npos)
      << log->Texts(LogChannel::Error)[0];
}

// Each description breaks one rule, and the expected error gives the path to the member at fault,
// with list indexes from 0: a repeat in the second asset is reported at assets[1].name.
TEST(BundleDamage, BadDescriptionsAreNamed) {
  struct Case {
    std::string description;
    std::string error;
  };
  const Case cases[] = {
      {"", "bundle.json: not a JSON object"},
      {"[1]", "bundle.json: not a JSON object"},
      {R"({"assets": []})", "bundle.json: name must be a non-empty text"},
      {R"({"name": "x"})", "bundle.json: assets must be a list"},
      {R"({"name": "x", "dependencies": [""], "assets": []})", "bundle.json: dependencies[0] must be a non-empty text"},
      {R"({"name": "x", "assets": [{"name": "a", "type": "blob", "file": "a"}]})",
       "bundle.json: assets[0].type: unknown type \"blob\""},
      {R"({"name": "x", "assets": [{"name": "a", "type": "text", "file": "a"}, {"name": "a", "type": "text", "file": "a"}]})",
       "bundle.json: assets[1].name: \"a\" repeats"},
      {R"({"name": "x", "assets": [{"name": "a", "type": "text", "file": "../a"}]})",
       "bundle.json: assets[0].file: unsafe file name \"../a\""},
      {R"({"name": "x", "assets": [{"name": "a", "type": "text", "file": "missing"}]})",
       "bundle.json: assets[0].file: the archive has no entry \"missing\""},
      {R"({"name": "x", "assets": [{"name": "a", "type": "text"}]})", "bundle.json: assets[0].file must be a non-empty text"},
  };
  for (const auto& c : cases) {
    // BundleWriter makes its own bundle.json, so the plain zip writer is used to put any text
    // there. The entry "a" is present in every archive, so a description naming the file "a" can't
    // fail for want of it.
    engine::ZipArchiveWriter zip;
    zip.Add("bundle.json", c.description);
    zip.Add("a", "x");
    vostre::test::CapturedLog log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(zip.Write()), nullptr) << c.description;
    // Comparing the whole list also proves that loading stops at the first fault, with no further
    // errors after it.
    EXPECT_EQ(log->Texts(LogChannel::Error),
              std::vector<std::string>{"AssetBundle: cannot load a bundle from memory: " + c.error});
  }
  vostre::test::CapturedLog log;
  engine::ZipArchiveWriter noDescription;
  noDescription.Add("a", "x");
  EXPECT_EQ(AssetBundle::LoadFromMemory(noDescription.Write()), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error),
            std::vector<std::string>{"AssetBundle: cannot load a bundle from memory: bundle.json is missing"});
}

// One bad name doesn't cost the bundle: the three unsafe entries are warned about in archive order
// and "a" still loads. The folder entry "f/" gives no warning, which the exact list checks.
TEST(BundleDamage, UnsafeEntryNamesAreLoggedAndSkipped) {
  vostre::test::CapturedLog log;
  auto bundle = AssetBundle::LoadFromMemory(
      RawZip({{"bundle.json", kDescription}, {"a", "x"}, {"../evil", "e"}, {"/abs", "e"}, {"dir\\x", "e"}, {"f/", ""}}));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{
                "AssetBundle: a bundle from memory: skipped the unsafe entry name \"../evil\"",
                "AssetBundle: a bundle from memory: skipped the unsafe entry name \"/abs\"",
                "AssetBundle: a bundle from memory: skipped the unsafe entry name \"dir\\x\""}));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("a")->Text(), "x");
}

// libzip won't add a second entry under a name already present, so the archive is built with
// different names and its bytes are changed afterwards. Old and new names have the same length, so
// sizes and offsets in the headers still hold.
TEST(BundleDamage, ANameTwiceIsRefused) {
  std::string bytes = RawZip({{"bundle.json", kDescription}, {"a", "1"}, {"b", "2"}});
  // Rename "b" to "a" in its local and central headers.
  for (size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; ++at) {
    const bool local = bytes.compare(at, 4, "PK\x03\x04") == 0, central = bytes.compare(at, 4, "PK\x01\x02") == 0;
    // The name follows 30 fixed bytes in a local header and 46 in a central one. Other records
    // also get 46, but the next line tests the signature first and so never reads at a position
    // that may lie past the end.
    const size_t name = at + (local ? 30 : 46);
    if ((local || central) && bytes.compare(name, 1, "b") == 0) bytes[name] = 'a';
  }
  vostre::test::CapturedLog log;
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
  ASSERT_EQ(log->Texts(LogChannel::Error).size(), 1u);
  EXPECT_TRUE(log->Texts(LogChannel::Error)[0].starts_with("AssetBundle: cannot load a bundle from memory: damaged archive"));
}

// The three limits are the number of entries, the bytes of one entry and the bytes of all entries
// together. In the last call "a" brings the total to 200, within 205, and "b" would make it 206,
// so the error names "b" although its own 6 bytes are few.
TEST(BundleDamage, DeclaredSizesAreHeldToTheLimits) {
  const std::string archive = SmallBundle();
  std::string error;
  EXPECT_FALSE(engine::ZipArchiveReader::ReadAll(archive, error, {100, 100, uint64_t{1} << 30}));
  EXPECT_EQ(error, "the entry a declares 200 bytes, more than allowed");
  EXPECT_FALSE(engine::ZipArchiveReader::ReadAll(archive, error, {2, 1000, 1000}));
  EXPECT_EQ(error, "the archive lists 3 entries, more than the 2 allowed");
  EXPECT_FALSE(engine::ZipArchiveReader::ReadAll(archive, error, {100, 1000, 205}));
  EXPECT_EQ(error, "the entry b declares 6 bytes, more than allowed");
}

// Loading the bundle succeeds in each case because asset contents are decoded only by LoadAsset. A
// failure there must leave the other assets usable.
TEST(BundleDamage, AssetsThatDoNotDecodeGiveNullAndAnErrorWhileTheRestLoads) {
  struct Case {
    AssetKind kind;
    std::string bytes;
    std::string error;
  };
  // Several cases lean on the neighbour "short", a text of 3 bytes. As texel data it is too small
  // for 4 x 4 texels of 4 bytes, 64 in all, and as a sprite's texture it counts as missing because
  // it is no texture. The sprite rect starts at 2 and is 3 wide, so it ends at 5 in a texture 4
  // wide. The text "NaN" reaches the range check and fails it, instead of being passed over as a
  // wrong type.
  const Case cases[] = {
      {AssetKind::Settings, "{", "the file is not a JSON object"},
      {AssetKind::Settings, R"({"type": "No.Such"})", "unknown settings type No.Such"},
      {AssetKind::Settings, R"({"value": {}})", "a settings asset names its type in \"type\""},
      {AssetKind::Texture, R"({"width": 20000, "height": 1})", "the texture size 20000x1 is out of range"},
      {AssetKind::Texture, R"({"width": 1, "height": 1, "format": 99})", "unknown texture format 99"},
      {AssetKind::Texture, R"({"width": 4, "height": 4, "data": "short"})",
       "the texel file holds 3 bytes, fewer than the 64 the texture needs"},
      {AssetKind::Texture, R"({"width": 1, "height": 1, "data": "../short"})", "the texel file ../short is missing"},
      {AssetKind::Texture, R"({"width": 4, "height": 4, "sprite": {"rect": {"x": 2, "width": 3, "height": 1}}})",
       "the sprite rect lies outside its texture"},
      {AssetKind::Sprite, R"({"texture": "short"})", "the sprite's texture \"short\" is missing"},
      {AssetKind::Mesh, R"({"vertices": [{}], "triangles": [0, 0, 1]})", "the triangle index 1 is out of range"},
      {AssetKind::Mesh, R"({"vertices": [{}], "triangles": [0]})", "the triangle list is not made of index triples"},
      {AssetKind::Audio, R"({"length": -1})", "the clip's length, frequency or channel count is out of range"},
      {AssetKind::FontAsset, R"({"pointSize": 0})", "the font asset's point size is out of range"},
      {AssetKind::FontAsset, R"({"pointSize": "NaN"})", "the font asset's point size is out of range"},
      {AssetKind::FontAsset, R"({"lineHeight": -2})", "the font asset's point size is out of range"},
  };
  for (const auto& c : cases) {
    BundleWriter writer("broken");
    writer.AddAsset("bad", c.kind, c.bytes);
    // With no file given, the entry takes the asset's name, so "data": "short" finds these bytes.
    writer.AddAsset("short", AssetKind::Text, "abc");
    vostre::test::CapturedLog log;
    auto bundle = AssetBundle::LoadFromMemory(writer.Write());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset("bad"), nullptr) << c.bytes;
    EXPECT_EQ(log->Texts(LogChannel::Error),
              std::vector<std::string>{"AssetBundle broken: cannot load asset bad: " + c.error});
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("short")->Text(), "abc");
  }
}

// A member of the wrong type doesn't fail the asset. The text "2" leaves the height at 0, and the
// sprite given as 5 falls back to the whole texture, so its rect is 2 wide and 0 high.
TEST(BundleDamage, MembersOfTheWrongTypeAreWarnedAndKeepDefaults) {
  BundleWriter writer("w");
  writer.AddAsset("tex", AssetKind::Texture, R"({"width": 2, "height": "2", "sprite": 5})");
  vostre::test::CapturedLog log;
  auto bundle = AssetBundle::LoadFromMemory(writer.Write());
  auto sprite = bundle->LoadAsset<engine::Sprite>("tex");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetRect(), engine::Rect(0, 0, 2, 0));
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{"AssetBundle w: asset tex: height: expected int32, found a text",
                                      "AssetBundle w: asset tex: sprite: expected an object, found the integer 5"}));
}

}  // namespace
