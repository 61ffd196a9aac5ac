#include <gtest/gtest.h>

#include <memory>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "assets/tables/TableNames.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using namespace support::nrbf;
using namespace assets::tables;

TEST(Tables, AStreamOfTheOtherTableIsNoTable) {
  EXPECT_FALSE(ReadAssetBundleConfig(vostre::test::ReadNrbfFixture("md5-basic.bytes")).has_value());
  EXPECT_FALSE(ReadABMD5(vostre::test::ReadNrbfFixture("catalogue-basic.bytes")).has_value());
}

TEST(Tables, ACatalogueWithoutItsListReadsWithNoList) {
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
  ASSERT_EQ(bytes[0x2E4], 0x0F);
  bytes[0x2E4] = 0x08;
  try {
    ReadAssetBundleConfig(bytes);
    FAIL() << "read without error";
  } catch (const NrbfError& error) {
    EXPECT_EQ(std::string(error.what()),
              "BrimelFrame.ABFrame.AssetBundleConfig: BrimelFrame.ABFrame.ABBase: UInt32 expected, Int32 found");
  }
}

TEST(Tables, WritingSharesEqualTextsAndTheEmptyListArray) {
  AssetBundleConfig config;
  config.ABList = std::vector<ABBase>{{"Assets/a", 1, "common", "a", std::vector<std::string>{}},
                                      {"Assets/b", 2, "b", "b", std::vector<std::string>{"common"}},
                                      {"Assets/c", 3, "c", "c", std::vector<std::string>{}}};
  ValuePtr root = Reader::Read(WriteAssetBundleConfig(config));
  const ArrayValue& entries = root->AsClass().Field("ABList").AsClass().Field("_items").AsArray();
  auto dependencies = [&](std::size_t i) { return entries.At(i).AsClass().MemberPtr(4); };
  EXPECT_EQ(dependencies(0)->AsClass().MemberPtr(0), dependencies(2)->AsClass().MemberPtr(0));
  EXPECT_EQ(entries.At(0).AsClass().MemberPtr(2), dependencies(1)->AsClass().Field("_items").AsArray().Elements()[0]);
  EXPECT_EQ(ReadAssetBundleConfig(WriteAssetBundleConfig(config)), config);
}

TEST(Tables, NullTextsReadAsEmpty) {
  ABMD5 table{"", std::vector<ABMD5Base>{{"bundle", "0cc175b9c0f1b6a831c399e269772661", 1.5f}}};
  ValuePtr root = Reader::Read(WriteABMD5(table));
  // Rebuild the stream with the entry's name and the version nulled.
  const ClassValue& md5 = root->AsClass();
  const ClassValue& list = md5.MemberValue(1).AsClass();
  const ClassValue& entry = list.Field("_items").AsArray().At(0).AsClass();
  ValuePtr nulledEntry =
      Value::Class(ClassValue(entry.SharedLayout(), {Value::Null(), entry.MemberPtr(1), entry.MemberPtr(2)}));
  std::vector<ValuePtr> items = list.Field("_items").AsArray().Elements();
  items[0] = nulledEntry;
  ValuePtr nulledList = Value::Class(
      ClassValue(list.SharedLayout(), {Value::Array(ArrayValue(list.Field("_items").AsArray().ElementType(), items)),
                                       list.MemberPtr(1), list.MemberPtr(2)}));
  ValuePtr nulledRoot = Value::Class(ClassValue(md5.SharedLayout(), {Value::Null(), nulledList}));
  std::optional<ABMD5> read = ReadABMD5(Writer::Write(*nulledRoot));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Version, "");
  EXPECT_EQ(read->ABMD5List->at(0).Name, "");
  EXPECT_EQ(read->ABMD5List->at(0).Md5, "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
