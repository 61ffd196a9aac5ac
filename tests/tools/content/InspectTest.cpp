#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/tools/content/ContentToolRun.h"

namespace {

using vostre::test::RunContentTool;
using vostre::test::SampleDescription;
using vostre::test::TempFolder;
using Json = nlohmann::json;

std::string Fixture(const std::string& name) { return std::string(VOSTRE_NRBF_FIXTURES) + "/" + name; }

Json ReadJson(const std::string& path) {
  std::ifstream file(path);
  return Json::parse(file);
}

TEST(ContentToolInspect, PlatformTablesReadAsTheirGoldenValues) {
  for (const char* name : {"catalogue-basic", "catalogue-nolist", "md5-basic"}) {
    auto run = RunContentTool({"inspect", Fixture(std::string(name) + ".bytes")});
    ASSERT_EQ(run.code, 0) << run.err;
    Json printed = Json::parse(run.out);
    printed.erase("kind");
    Json expected = ReadJson(Fixture(std::string(name) + ".json"));
    if (!expected.contains("ABList") && printed.contains("ABList")) expected["ABList"] = nullptr;
    EXPECT_EQ(printed, expected) << name;
  }
}

class InspectBuiltContent : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RunContentTool({"build", SampleDescription(), "--out", out}).code, 0); }

  Json Inspect(const std::string& file) {
    auto run = RunContentTool({"inspect", out + "/" + file});
    EXPECT_EQ(run.code, 0) << run.err;
    return Json::parse(run.out);
  }

  TempFolder folder;
  std::string out = folder.File("content");
};

TEST_F(InspectBuiltContent, EveryFileOfABuildReadsBack) {
  EXPECT_EQ(Inspect("AssetbundleConfig.bytes")["ABList"].size(), 14u);
  EXPECT_EQ(Inspect("AssetbundleConfig.xml")["ABList"], Inspect("AssetbundleConfig.bytes")["ABList"]);
  EXPECT_EQ(Inspect("ABMD5.bytes")["Version"], "1.0.0");
  EXPECT_EQ(Inspect("ABMD5.xml")["ABMD5List"], Inspect("ABMD5.bytes")["ABMD5List"]);
  Json bundle = Inspect("bundles/ui_common");
  EXPECT_EQ(bundle["kind"], "encrypted");
  EXPECT_EQ(bundle["content"]["kind"], "bundle");
  EXPECT_EQ(bundle["content"]["dependencies"], Json::array({"configs"}));
  EXPECT_EQ(Inspect("StreamingAssets.zip")["entries"].size(), 7u);
  EXPECT_EQ(Inspect("cdn/com.kelvora.sornelwicket.gp/CDNABUpdateInfo.json")["UseCDN"], true);
  EXPECT_EQ(Inspect("Resources/VersionInfoAssets.asset")["value"]["BundleVersionCode"], 100);
}

TEST_F(InspectBuiltContent, DamagedFilesFailWithAMessage) {
  auto whole = [&](const std::string& file) { return folder.Read("content/" + file); };
  struct Case {
    std::string bytes;
    std::vector<std::string> options;
    std::string error;
  };
  const std::string file = folder.File("damaged");
  const std::string wrongKey = file +
                               " does not decrypt: the key (--password), salt (--salt) or IV (--iv) do not match the "
                               "ones it was encrypted with, or the file is damaged\n";
  const std::vector<Case> cases = {
      {whole("AssetbundleConfig.bytes").substr(0, 200), {}, "damaged object stream: "},
      {whole("StreamingAssets.zip").substr(0, 300), {}, "damaged zip archive: "},
      {whole("bundles/configs"), {"--password", "wrong-guess"}, wrongKey},
      {whole("bundles/configs"), {"--salt", "AAAAAAAAAAAAAAAAAAAAAA=="}, wrongKey},
      {whole("bundles/configs").substr(0, 13), {}, file + " does not decrypt: "},
      {"<ABMD5><ABMD5List Size=\"x\"/></ABMD5>", {}, "damaged XML table: "},
      {"\x7f" "ELF", {}, "not a file this tool knows"},
      {"", {}, "the file is empty"},
  };
  for (const Case& c : cases) {
    folder.Write("damaged", c.bytes);
    std::vector<std::string> args = {"inspect", file};
    args.insert(args.end(), c.options.begin(), c.options.end());
    auto run = RunContentTool(args);
    EXPECT_EQ(run.code, 1) << c.error;
    EXPECT_EQ(run.err.rfind("vostre-content: " + c.error, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("wrong-guess"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(RunContentTool({"inspect", folder.File("missing")}).code, 1);
}

// A settings file is printed whole, which recurses; depth past the bound is refused with a message
// instead of running out of stack.
TEST(ContentToolInspect, DeeplyNestedJsonIsRefused) {
  TempFolder folder;
  auto settings = [](int depth) {
    return R"({"type": "Deep", "value": )" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
  };
  const std::string file = folder.Write("deep.asset", settings(50000));
  auto deep = RunContentTool({"inspect", file});
  EXPECT_EQ(deep.code, 1);
  EXPECT_EQ(deep.err, "vostre-content: the JSON nests deeper than 256 levels\n");
  EXPECT_EQ(deep.out, "");

  auto deepest = RunContentTool({"inspect", folder.Write("deepest.asset", settings(255))});
  ASSERT_EQ(deepest.code, 0) << deepest.err;
  Json value = Json::parse(deepest.out)["value"];
  int depth = 0;
  for (; value.is_array() && !value.empty(); value = Json(value[0])) ++depth;
  EXPECT_EQ(depth, 254);
  EXPECT_EQ(RunContentTool({"inspect", folder.Write("too-deep.asset", settings(256))}).code, 1);
}

// A null text of a table prints as JSON null, apart from the empty text.
TEST(ContentToolInspect, NullTextsPrintAsNull) {
  using assets::tables::ABBase;
  using assets::tables::TextList;
  TempFolder folder;
  assets::tables::AssetBundleConfig config;
  config.ABList = std::vector<ABBase>{{"Assets/a.txt", 1, "", std::nullopt, TextList{"fonts", std::nullopt, ""}}};
  auto catalogue = RunContentTool(
      {"inspect", folder.Write("AssetbundleConfig.bytes", assets::tables::WriteAssetBundleConfig(config))});
  ASSERT_EQ(catalogue.code, 0) << catalogue.err;
  EXPECT_EQ(Json::parse(catalogue.out)["ABList"][0],
            Json::parse(R"({"Path": "Assets/a.txt", "Crc": 1, "ABName": "", "AssetName": null,
                            "ABDependences": ["fonts", null, ""]})"));

  assets::tables::ABMD5 table{std::nullopt, std::vector<assets::tables::ABMD5Base>{{std::nullopt, "", 2}}};
  auto md5 = RunContentTool({"inspect", folder.Write("ABMD5.bytes", assets::tables::WriteABMD5(table))});
  ASSERT_EQ(md5.code, 0) << md5.err;
  EXPECT_EQ(Json::parse(md5.out),
            Json::parse(R"({"kind": "md5-table", "Version": null, "ABMD5List": [{"Name": null, "Md5": "", "Size": 2}]})"));
}

}  // namespace
