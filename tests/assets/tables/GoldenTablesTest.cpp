#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using namespace assets::tables;
using vostre::test::ReadNrbfFixture;

nlohmann::json ReadJson(const std::string& name) {
  std::ifstream file(vostre::test::NrbfFixturePath(name));
  return nlohmann::json::parse(file);
}

// JSON null stands for the platform's null text.
std::optional<std::string> TextOf(const nlohmann::json& text) {
  if (text.is_null()) return std::nullopt;
  return text.get<std::string>();
}

std::optional<TextList> TextsOf(const nlohmann::json& list) {
  if (list.is_null()) return std::nullopt;
  TextList texts;
  for (const auto& text : list) texts.push_back(TextOf(text));
  return texts;
}

AssetBundleConfig ExpectedCatalogue(const nlohmann::json& json) {
  AssetBundleConfig config;
  if (json.at("ABList").is_null()) return config;
  config.ABList.emplace();
  for (const auto& entry : json.at("ABList")) {
    config.ABList->push_back(ABBase{TextOf(entry.at("Path")), entry.at("Crc").get<uint32_t>(), TextOf(entry.at("ABName")),
                                    TextOf(entry.at("AssetName")), TextsOf(entry.at("ABDependences"))});
  }
  return config;
}

ABMD5 ExpectedMd5(const nlohmann::json& json) {
  ABMD5 table;
  table.Version = TextOf(json.at("Version"));
  if (json.at("ABMD5List").is_null()) return table;
  table.ABMD5List.emplace();
  for (const auto& entry : json.at("ABMD5List")) {
    table.ABMD5List->push_back(ABMD5Base{TextOf(entry.at("Name")), TextOf(entry.at("Md5")), entry.at("Size").get<float>()});
  }
  return table;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

class GoldenCatalogue : public testing::TestWithParam<std::string> {};

// Every catalogue the platform wrote reads to exactly the values it was written from, and our
// writer's form of those values reads back equal.
TEST_P(GoldenCatalogue, ReadsToTheValuesItHoldsAndWritesBackEqual) {
  AssetBundleConfig expected = ExpectedCatalogue(ReadJson(GetParam() + ".json"));
  std::optional<AssetBundleConfig> read = ReadAssetBundleConfig(ReadNrbfFixture(GetParam() + ".bytes"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, expected);
  EXPECT_EQ(ReadAssetBundleConfig(WriteAssetBundleConfig(expected)), expected);
}

INSTANTIATE_TEST_SUITE_P(Streams, GoldenCatalogue, testing::ValuesIn(vostre::test::CatalogueFixtures()), TestName);

class GoldenMd5 : public testing::TestWithParam<std::string> {};

TEST_P(GoldenMd5, ReadsToTheValuesItHoldsAndWritesBackEqual) {
  ABMD5 expected = ExpectedMd5(ReadJson(GetParam() + ".json"));
  std::optional<ABMD5> read = ReadABMD5(ReadNrbfFixture(GetParam() + ".bytes"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, expected);
  EXPECT_EQ(ReadABMD5(WriteABMD5(expected)), expected);
}

INSTANTIATE_TEST_SUITE_P(Streams, GoldenMd5, testing::ValuesIn(vostre::test::Md5Fixtures()), TestName);

// Where the platform's program shared every repeated text, writing the table records gives the
// platform's bytes exactly. (catalogue-large is left out: its program built equal dependency
// names as separate instances, which the formatter writes twice and we write once.)
TEST(GoldenTables, WriterGivesThePlatformsBytes) {
  for (const char* name : {"catalogue-basic", "catalogue-empty", "catalogue-nolist"}) {
    std::vector<uint8_t> golden = ReadNrbfFixture(std::string(name) + ".bytes");
    EXPECT_EQ(WriteAssetBundleConfig(ReadAssetBundleConfig(golden).value()), golden) << name;
  }
  for (const char* name : {"md5-basic", "md5-empty"}) {
    std::vector<uint8_t> golden = ReadNrbfFixture(std::string(name) + ".bytes");
    EXPECT_EQ(WriteABMD5(ReadABMD5(golden).value()), golden) << name;
  }
}

}  // namespace
