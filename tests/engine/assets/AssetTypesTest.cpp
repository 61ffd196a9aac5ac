/*
 * Covers the small asset types and the check on entry names. TextAsset keeps its raw bytes and
 * derives readable text from them, references cast by the object's real type, textures refuse too
 * little data, and sprites measure themselves from their rectangle. The tests build their objects
 * in memory and need no files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/EntryNames.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace {

using engine::TextAsset;

TEST(TextAsset, TextDropsOneLeadingByteOrderMarkButBytesKeepIt) {
  // The literal is split before "abc" because those letters are hex digits and would otherwise be
  // read as part of the \xBF escape.
  TextAsset asset("t", "\xEF\xBB\xBF\xEF\xBB\xBF" "abc");
  EXPECT_EQ(asset.Bytes(), "\xEF\xBB\xBF\xEF\xBB\xBF" "abc");
  EXPECT_EQ(asset.Text(), "\xEF\xBB\xBF" "abc");  // only the leading one is a mark
  EXPECT_EQ(TextAsset("t", "\xEF\xBB\xBF").Text(), "");
  EXPECT_EQ(TextAsset("t", "a\xEF\xBB\xBF").Text(), "a\xEF\xBB\xBF");
  EXPECT_EQ(TextAsset("t", "中文,1\n").Text(), "中文,1\n");
}

TEST(TextAsset, IllFormedUtf8ReadsAsReplacementCharacters) {
  // This is U+FFFD, the replacement character, in UTF-8.
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The number of replacements follows the longest valid start of a sequence. E4 B8 could begin a
  // character and counts once, while in ED A0 80 the A0 may not follow ED, so the three bytes are
  // replaced separately.
  const Case cases[] = {
      {"a\x80z", "a" + r + "z"},
      {"\xC0\xAF", r + r},                        // overlong lead bytes are never valid
      {"\xE4\xB8", r},                            // truncated at the end: one maximal subpart
      {"\xE4\xB8z", r + "z"},
      {"\xED\xA0\x80", r + r + r},                // a surrogate half
      {"\xF4\x90\x80\x80", r + r + r + r},        // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},   // a valid four-byte sequence
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(TextAsset("t", c.bytes).Text(), c.text) << c.bytes;
}

TEST(AssetCast, WrongTypeOrMissingObjectGivesNull) {
  engine::Ref<engine::Texture2D> texture(std::make_shared<engine::Texture2D>("icon", 4, 2));
  engine::Ref<engine::Object> asObject = texture;
  EXPECT_EQ(asObject.Cast<engine::Texture2D>(), texture);
  EXPECT_EQ(asObject.Cast<engine::Texture>(), texture);
  EXPECT_EQ(asObject.Cast<engine::Sprite>(), nullptr);
  EXPECT_EQ(engine::Ref<engine::Object>().Cast<engine::TextAsset>(), nullptr);
  // Destroying through one reference affects the shared object: the cast yields null, yet the
  // other reference can still read the name.
  engine::Object::DestroyImmediate(asObject);  // an unloaded asset reads as absent
  EXPECT_EQ(asObject.Cast<engine::Texture2D>(), nullptr);
  EXPECT_EQ(texture.GetName(), "icon");
}

TEST(Texture2D, RawDataShorterThanTheTopLevelIsRefused) {
  engine::Texture2D texture("t", 2, 3, engine::TextureFormat::RGBAHalf);
  // Four 16-bit channels make 8 bytes per pixel, so 2 x 3 pixels need 48 bytes; 47 is refused and
  // nothing is stored.
  EXPECT_EQ(texture.RawDataSize(), 48u);
  EXPECT_FALSE(texture.LoadRawTextureData(std::string(47, 'x')));
  EXPECT_TRUE(texture.RawTextureData().empty());
  EXPECT_TRUE(texture.LoadRawTextureData(std::string(48, 'x')));
  EXPECT_EQ(texture.RawTextureData().size(), 48u);
}

TEST(Sprite, PivotAndNativeSizeComeFromTheRect) {
  engine::Ref<engine::Texture2D> texture(std::make_shared<engine::Texture2D>("atlas", 64, 64));
  // The pivot is a fraction of the rectangle's size: 0.5 x 20 gives 10 and 0 x 10 gives 0. The
  // offset (8, 8) within the texture plays no part.
  engine::Sprite sprite("s", texture, {8, 8, 20, 10}, {0.5f, 0});
  EXPECT_EQ(sprite.NativeSize(), engine::Vector2(20, 10));
  EXPECT_EQ(sprite.Pivot(), engine::Vector2(10, 0));
  EXPECT_EQ(sprite.GetTexture(), texture);
}

TEST(EntryNames, OnlyRelativeNamesThatStayInsideAreSafe) {
  // Two dots inside a longer segment, as in "a..b", are ordinary characters; only a segment that
  // is exactly ".." is refused.
  for (const char* good : {"a", "bundle.json", "Assets/UI/Icon.png", "a..b/c", ".hidden", "a/./b"}) {
    EXPECT_TRUE(engine::IsSafeEntryName(good)) << good;
  }
  // "a/.." is refused although it would not leave the starting folder, and a backslash is refused
  // wherever it stands.
  for (std::string bad : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a\\b", "C:\\x"}) {
    EXPECT_FALSE(engine::IsSafeEntryName(bad)) << bad;
  }
  // The explicit length keeps the zero byte, which would otherwise end the string after "a".
  EXPECT_FALSE(engine::IsSafeEntryName(std::string("a\0b", 3)));
  // The last sample is U+009B, a control character that takes two bytes in UTF-8, so checking
  // single bytes below 0x20 would miss it.
  for (const char* control : {"a\nb", "x\x1b[2J", "del\x7f", "csi\xc2\x9b"}) EXPECT_FALSE(engine::IsSafeEntryName(control)) << control;
}

}  // namespace
