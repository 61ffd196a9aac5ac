/*
 * Checks how the catalogue and MD5 tables turn into byte streams and back. Streams come from
 * stored fixtures, from the tables' own writers, or from value trees edited with WithMember and
 * WithListItem and written by the generic Writer. The typed readers turn them into records, which
 * are compared with expected fields and in places written again and compared byte for byte. Where
 * sharing of objects matters, the stream is read as a value tree instead, since records do not
 * show it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "assets/tables/TableNames.h"
#include "tests/assets/tables/ValueEdits.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using namespace support::nrbf;
using namespace assets::tables;
using vostre::test::WithListItem;
using vostre::test::WithMember;

TEST(Tables, AStreamOfTheOtherTableIsNoTable) {
  EXPECT_FALSE(ReadAssetBundleConfig(vostre::test::ReadNrbfFixture("md5-basic.bytes")).has_value());
  EXPECT_FALSE(ReadABMD5(vostre::test::ReadNrbfFixture("catalogue-basic.bytes")).has_value());
}

TEST(Tables, ACatalogueWithoutItsListReadsWithNoList) {
  // Class and library names are the table's own, so the root is recognised, but the layout and the
  // value have no members, so there is no list to find.
  auto layout = std::make_shared<const ClassLayout>(
      ClassLayout{std::string(kAssetBundleConfigClass), std::string(kHostLibrary), {}, {}});
  std::vector<uint8_t> bytes = Writer::Write(*Value::Class(ClassValue(layout, {})));
  std::optional<AssetBundleConfig> config = ReadAssetBundleConfig(bytes);
  ASSERT_TRUE(config.has_value());
  EXPECT_FALSE(config->ABList.has_value());
}

TEST(Tables, AMalformedEntryIsAnErrorNamingItsClass) {
  // catalogue-basic with the first entry's Crc member typed Int32 (primitive code 8, not 15).
  std::vector<uint8_t> bytes = vostre::test::ReadNrbfFixture("catalogue-basic.bytes");
  // Stops the test if the fixture's layout has shifted, before the edit below lands on some
  // unrelated byte.
  ASSERT_EQ(bytes[0x2E4], 0x0F);
  // Int32 and UInt32 both take four bytes in the stream, so the data after this byte stays aligned
  // and only the declared type is wrong.
  bytes[0x2E4] = 0x08;
  try {
    ReadAssetBundleConfig(bytes);
    FAIL() << "read without error";
  } catch (const NrbfError& error) {
    // The message goes from the outer class to the entry's class and then to the mismatch, so a
    // change to either level of wrapping shows here.
    EXPECT_EQ(std::string(error.what()),
              "BrimelFrame.ABFrame.AssetBundleConfig: BrimelFrame.ABFrame.ABBase: UInt32 expected, Int32 found");
  }
}

TEST(Tables, WritingSharesEqualTextsAndTheEmptyListArray) {
  AssetBundleConfig config;
  // Entries 0 and 2 both have an empty dependency list, and "common" is both a field of entry 0
  // and the dependency of entry 1. These are the two pairs compared below.
  config.ABList = std::vector<ABBase>{{"Assets/a", 1, "common", "a", TextList{}},
                                      {"Assets/b", 2, "b", "b", TextList{"common"}},
                                      {"Assets/c", 3, "c", "c", TextList{}}};
  // Read as a value tree, because two records with equal content look the same whether or not the
  // stream shared their objects.
  ValuePtr root = Reader::Read(WriteAssetBundleConfig(config));
  const ArrayValue& entries = root->AsClass().Field("ABList").AsClass().Field("_items").AsArray();
  auto dependencies = [&](std::size_t i) { return entries.At(i).AsClass().MemberPtr(4); };
  // Compares the item arrays inside the two lists, not the list objects, which this test leaves
  // open.
  EXPECT_EQ(dependencies(0)->AsClass().MemberPtr(0), dependencies(2)->AsClass().MemberPtr(0));
  EXPECT_EQ(entries.At(0).AsClass().MemberPtr(2), dependencies(1)->AsClass().Field("_items").AsArray().Elements()[0]);
  EXPECT_EQ(ReadAssetBundleConfig(WriteAssetBundleConfig(config)), config);
}

// The platform's catalogue-basic with the second entry's AssetName null and its dependency list
// holding a null in place of "fonts", written in the formatter's own form.
std::vector<uint8_t> CatalogueWithNullTexts() {
  ValuePtr root = Reader::Read(vostre::test::ReadNrbfFixture("catalogue-basic.bytes"));
  const ValuePtr& list = root->AsClass().MemberPtr(0);
  const ValuePtr& entry = list->AsClass().MemberPtr(0)->AsArray().Elements().at(1);
  constexpr std::size_t kAssetName = 3;
  constexpr std::size_t kDependences = 4;
  ValuePtr nulled = WithMember(entry, kAssetName, Value::Null());
  // Starts from the already edited copy so that both nulls are kept. The list can still come from
  // the original entry, as the first edit touched only the name.
  nulled = WithMember(nulled, kDependences, WithListItem(entry->AsClass().MemberPtr(kDependences), 1, Value::Null()));
  // The edits return copies, so the change has to be carried outwards: entry into list, list into
  // root.
  return Writer::Write(*WithMember(root, 0, WithListItem(list, 1, nulled)));
}

TEST(Tables, NullTextsOfACatalogueStayNullAndWriteBackTheirBytes) {
  const std::vector<uint8_t> bytes = CatalogueWithNullTexts();
  std::optional<AssetBundleConfig> read = ReadAssetBundleConfig(bytes);
  ASSERT_TRUE(read.has_value());
  const ABBase& entry = read->ABList->at(1);
  EXPECT_EQ(entry.Path, "Assets/Prefabs/UI/LoginView.prefab");
  EXPECT_EQ(entry.AssetName, std::nullopt);
  EXPECT_EQ(entry.ABDependences, (TextList{"ui_common", std::nullopt}));
  // The third entry still has "fonts": the null replaced one reference, not the text itself.
  EXPECT_EQ(read->ABList->at(2).ABDependences, (TextList{"ui_common", "fonts", "ui_common"}));
  // Equal bytes also require the typed writer to lay out nulls and shared texts as the generic
  // Writer does.
  EXPECT_EQ(WriteAssetBundleConfig(*read), bytes);
}

TEST(Tables, NullAndEmptyTextsStayApart) {
  AssetBundleConfig config;
  // The two entries swap null and empty text field by field, and the second list has two nulls in
  // a row, so a run of nulls must come back with its full length.
  config.ABList = std::vector<ABBase>{{"", 1, std::nullopt, "", TextList{"", std::nullopt, ""}},
                                      {std::nullopt, 2, "", std::nullopt, TextList{std::nullopt, std::nullopt}}};
  EXPECT_EQ(ReadAssetBundleConfig(WriteAssetBundleConfig(config)), config);

  ABMD5 table{std::nullopt, std::vector<ABMD5Base>{{"", std::nullopt, 1.5f}, {std::nullopt, "", 2}}};
  EXPECT_EQ(ReadABMD5(WriteABMD5(table)), table);
  table.Version = "";
  EXPECT_EQ(ReadABMD5(WriteABMD5(table)), table);
}

TEST(Tables, NullTextsOfAnMd5TableStayNullAndWriteBackTheirBytes) {
  ABMD5 table{"1.0", std::vector<ABMD5Base>{{"bundle", "0cc175b9c0f1b6a831c399e269772661", 1.5f}}};
  ValuePtr root = Reader::Read(WriteABMD5(table));
  // The version and the entry's name nulled.
  const ValuePtr& list = root->AsClass().MemberPtr(1);
  const ValuePtr& entry = list->AsClass().MemberPtr(0)->AsArray().Elements().at(0);
  // Nulls the version as member 0 and puts the edited list back as member 1, both in one new root.
  ValuePtr nulledRoot = WithMember(WithMember(root, 0, Value::Null()), 1,
                                   WithListItem(list, 0, WithMember(entry, 0, Value::Null())));
  const std::vector<uint8_t> bytes = Writer::Write(*nulledRoot);
  std::optional<ABMD5> read = ReadABMD5(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Version, std::nullopt);
  EXPECT_EQ(read->ABMD5List->at(0).Name, std::nullopt);
  // The text after the nulled name must stay in its own field.
  EXPECT_EQ(read->ABMD5List->at(0).Md5, "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(WriteABMD5(*read), bytes);
}

}  // namespace
