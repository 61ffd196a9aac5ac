/*
 * Checks how the catalogue and the MD5 table turn into XML text and back. Several tests write a
 * table built in memory, read the text again and compare whole structures; others feed
 * hand-written XML to the readers. The cases centre on where the two forms differ: null against
 * empty, missing attributes, number ranges and characters XML can't carry. Both directions report
 * failure by throwing FormatError.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/TableXml.h"
#include "support/lang/Exceptions.h"

namespace {

using BrimelFrame::ABFrame::TableXml;
using support::lang::FormatError;
using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;
using assets::tables::TextList;

// The second record holds the edge cases: non-ASCII text, the largest 32-bit Crc, characters that
// need escaping and an empty dependency list.
AssetBundleConfig SampleCatalogue() {
  AssetBundleConfig config;
  config.ABList = std::vector<ABBase>{
      {"Assets/Prefabs/UI/LoginView.prefab", 732999343u, "ui_login", "LoginView",
       TextList{"ui_common", "fonts"}},
      {"Assets/Texture/中文图标.png", 4294967295u, "icons & <more>", "\"中文\"", TextList{}},
  };
  return config;
}

// Compares the whole text, so indentation, attribute order and escaping are all fixed here. A
// record without dependencies closes itself instead of getting an end tag.
TEST(TableXml, CatalogueHasTheDocumentedShape) {
  EXPECT_EQ(TableXml::Write(SampleCatalogue()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<AssetBundleConfig>\n"
            "  <ABList Path=\"Assets/Prefabs/UI/LoginView.prefab\" Crc=\"732999343\" ABName=\"ui_login\" "
            "AssetName=\"LoginView\">\n"
            "    <ABDependences>ui_common</ABDependences>\n"
            "    <ABDependences>fonts</ABDependences>\n"
            "  </ABList>\n"
            "  <ABList Path=\"Assets/Texture/中文图标.png\" Crc=\"4294967295\" ABName=\"icons &amp; &lt;more&gt;\" "
            "AssetName=\"&quot;中文&quot;\"/>\n"
            "</AssetBundleConfig>\n");
}

TEST(TableXml, TablesReadBackEqual) {
  EXPECT_EQ(TableXml::ReadAssetBundleConfig(TableXml::Write(SampleCatalogue())), SampleCatalogue());

  // Two rows share the name hotfix, and both must survive in order. 12.3456789f is stored as the
  // nearest float; nine significant digits write it as 12.3456793, enough to read back the same
  // float.
  ABMD5 table{"1.0.3", std::vector<ABMD5Base>{{"hotfix", "d41d8cd98f00b204e9800998ecf8427e", 12.3456789f},
                                              {"ui", "0123456789abcdef0123456789abcdef", 1e20f},
                                              {"hotfix", "ffffffffffffffffffffffffffffffff", 0}}};
  const std::string xml = TableXml::Write(table);
  EXPECT_NE(xml.find("<ABMD5 Version=\"1.0.3\">"), std::string::npos);
  EXPECT_NE(xml.find("Size=\"12.3456793\""), std::string::npos);
  EXPECT_EQ(TableXml::ReadABMD5(xml), table);
}

// A null list leaves nothing in the text to tell it from an empty one, so it comes back empty. The
// null version stays null, because its attribute is absent.
TEST(TableXml, NullListsReadBackEmpty) {
  AssetBundleConfig noList;
  EXPECT_EQ(TableXml::ReadAssetBundleConfig(TableXml::Write(noList)).ABList, std::vector<ABBase>{});

  AssetBundleConfig nullDependencies;
  nullDependencies.ABList = std::vector<ABBase>{{"Assets/a", 1, "a", "a", std::nullopt}};
  EXPECT_EQ(TableXml::ReadAssetBundleConfig(TableXml::Write(nullDependencies)).ABList->at(0).ABDependences,
            TextList{});

  ABMD5 empty;
  EXPECT_EQ(TableXml::ReadABMD5(TableXml::Write(empty)), (ABMD5{std::nullopt, std::vector<ABMD5Base>{}}));
}

// XML has no null text: a null attribute is left out, as a missing one is, and reads back null; a
// null dependency is left out; the empty text stays empty.
TEST(TableXml, NullTextsAreWrittenAsMissingOnes) {
  AssetBundleConfig config;
  // Three dependencies go in and two come back.
  config.ABList = std::vector<ABBase>{{std::nullopt, 5, "", std::nullopt, TextList{std::nullopt, "fonts", ""}}};
  const std::string xml = TableXml::Write(config);
  EXPECT_NE(xml.find("<ABList Crc=\"5\" ABName=\"\">\n"
                     "    <ABDependences>fonts</ABDependences>\n"
                     "    <ABDependences></ABDependences>\n"
                     "  </ABList>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(TableXml::ReadAssetBundleConfig(xml).ABList->at(0),
            (ABBase{std::nullopt, 5, "", std::nullopt, TextList{"fonts", ""}}));

  // The row's first text is null and its second is empty; equality after the round trip shows that
  // the two stay distinct.
  ABMD5 table{std::nullopt, std::vector<ABMD5Base>{{std::nullopt, "", 1}}};
  EXPECT_EQ(TableXml::ReadABMD5(TableXml::Write(table)), table);
}

TEST(TableXml, MissingAttributesKeepDefaults) {
  // The unknown element Other is passed over. The absent Crc reads as 0, and the dependency list
  // is empty, not null.
  auto config = TableXml::ReadAssetBundleConfig("<AssetBundleConfig><ABList ABName=\"x\"/><Other/></AssetBundleConfig>");
  ASSERT_EQ(config.ABList->size(), 1u);
  EXPECT_EQ(config.ABList->at(0), (ABBase{std::nullopt, 0, "x", std::nullopt, TextList{}}));
}

TEST(TableXml, BadTextRaises) {
  // In order: no document, an unclosed root, the wrong root, then a Crc that is negative, one
  // above the largest 32-bit number, empty, and followed by a stray letter.
  const char* catalogues[] = {
      "",
      "<AssetBundleConfig>",
      "<ABMD5/>",
      "<AssetBundleConfig><ABList Crc=\"-1\"/></AssetBundleConfig>",
      "<AssetBundleConfig><ABList Crc=\"4294967296\"/></AssetBundleConfig>",
      "<AssetBundleConfig><ABList Crc=\"\"/></AssetBundleConfig>",
      "<AssetBundleConfig><ABList Crc=\"12x\"/></AssetBundleConfig>",
  };
  for (const char* text : catalogues) {
    EXPECT_THROW(TableXml::ReadAssetBundleConfig(text), FormatError) << text;
  }
  EXPECT_THROW(TableXml::ReadABMD5("<ABMD5><ABMD5List Size=\"big\"/></ABMD5>"), FormatError);
}

TEST(TableXml, EntitiesAreNeitherExpandedNorFetched) {
  const std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE AssetBundleConfig [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
      "<AssetBundleConfig><ABList ABName=\"a\"><ABDependences>&secret;</ABDependences></ABList></AssetBundleConfig>";
  auto config = TableXml::ReadAssetBundleConfig(text);
  ASSERT_EQ(config.ABList->size(), 1u);
  // The dependency entry must exist and hold a text, but its exact content is left open. It must
  // only lack "root:", which the contents of the named file would bring in.
  EXPECT_EQ(config.ABList->at(0).ABDependences->at(0)->find("root:"), std::string::npos);
}

TEST(TableXml, TextsXmlCannotHoldAreRefused) {
  AssetBundleConfig control;
  // XML 1.0 can't hold U+0001, not even as a character reference, and the byte 0xff never occurs
  // in UTF-8, so both must fail at writing.
  control.ABList = std::vector<ABBase>{{"Assets/\x01", 0, "a", "a", std::nullopt}};
  EXPECT_THROW(TableXml::Write(control), FormatError);
  ABMD5 badUtf8{"\xff", std::nullopt};
  EXPECT_THROW(TableXml::Write(badUtf8), FormatError);
}

}  // namespace
