/*
 * Checks how a JSON description is parsed and refused. The tests start from one small valid
 * description, change a member, and compare either the parsed fields or the start of the error,
 * which names the member by its path. Two ways of reading source files are covered: at once while
 * parsing, or later, when the bytes of the asset are asked for. The load order of a bundle's
 * dependencies is checked on the same four bundles.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/fixtures/TempFolder.h"
#include "tools/content/ContentDescription.h"
#include "tools/content/DescriptionError.h"

namespace {

using vostre::content::ContentDescription;
using vostre::content::DescriptionError;
using Json = nlohmann::ordered_json;

// The dependencies form a chain, a -> b -> c, and d reaches c both directly and through a. Members
// with a default, such as encrypted, are left out, and the bundle c has no list of dependencies at
// all.
Json Base() {
  return Json::parse(R"({
    "appIdentifier": "com.example.app", "bundleCode": 7, "version": "1.2",
    "platforms": [{"platform": "LinuxPlayer", "cdnUrl": "http://h/", "loadModel": "AllCDN"}],
    "bundles": [
      {"name": "a", "dependencies": ["b"], "assets": [{"path": "Assets/A.txt", "name": "A", "type": "text", "text": "a"}]},
      {"name": "b", "dependencies": ["c"], "assets": [{"path": "Assets/B.txt", "name": "B", "type": "text", "text": "b"}]},
      {"name": "c", "assets": [{"path": "Assets/C.txt", "name": "C", "type": "text", "text": "c"}]},
      {"name": "d", "dependencies": ["c", "a"], "assets": []}
    ]})");
}

// Returns the text of the error so that it can be compared. Only DescriptionError is caught; an
// exception of another type escapes and fails the test.
std::string ErrorOf(const Json& description, const std::string& folder = ".") {
  try {
    ContentDescription::Parse(description.dump(), folder);
  } catch (const DescriptionError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ContentDescription, ReadsTheFieldsAndOrdersDependencies) {
  ContentDescription description = ContentDescription::Parse(Base().dump(), ".");
  EXPECT_EQ(description.appIdentifier, "com.example.app");
  EXPECT_EQ(description.bundleCode, 7);
  // The description does not mention encryption or a package type, so this and the package type
  // below are defaults.
  EXPECT_TRUE(description.encrypted);
  ASSERT_EQ(description.platforms.size(), 1u);
  EXPECT_EQ(description.platforms[0].MRuntimePlatform, engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(description.platforms[0].MAssetLoadModel, BrimelFrame::ABFrame::AssetLoadModel::AllCDN);
  EXPECT_EQ(description.platforms[0].MPackageType, BrimelFrame::PackageType::Produce);
  // Dependencies of dependencies load first, each once.
  EXPECT_EQ(description.LoadOrder("a"), (std::vector<std::string>{"c", "b"}));
  // d lists c and then a. c is placed first, a brings b in ahead of itself, and the second way to
  // c adds nothing. The bundle asked for is not in its own list.
  EXPECT_EQ(description.LoadOrder("d"), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(description.LoadOrder("c"), std::vector<std::string>{});
}

struct BadCase {
  const char* pointer;  // JSON pointer of the member to change; a trailing "-" appends
  const char* value;    // its new JSON value, or nullptr to remove it
  const char* error;
};

// Each case breaks one thing in a fresh copy of the valid description, so the expected error can
// only come from that change.
TEST(ContentDescription, BadDescriptionsNameTheField) {
  // Only the start of each message is given, so the long ones can stop early. Repeats are reported
  // at the later of the two members, and the cycle at c, where the link back to a is added. The
  // cases for file, text and value cover both too many sources and none.
  const BadCase cases[] = {
      {"/appIdentifier", nullptr, "appIdentifier: is missing"},
      {"/appIdentifier", R"("../x")", "appIdentifier: must be a plain name"},
      {"/bundleCode", R"("7")", "bundleCode: must be a 32-bit integer"},
      {"/bundleCode", "4294967296", "bundleCode: must be a 32-bit integer"},
      {"/versoin", R"("1")", "versoin: is not a known member"},
      {"/platforms", "[]", "platforms: must be a list of at least one platform"},
      {"/platforms/0/platform", R"("Windows")", "platforms[0].platform: must be one of Android, LinuxPlayer"},
      {"/platforms/0/cdnUrl", R"("http://h")", "platforms[0].cdnUrl: must end with \"/\""},
      {"/platforms/0/loadModel", R"("CDN")", "platforms[0].loadModel: must be one of EditorSumalter"},
      {"/encrypted", R"("yes")", "encrypted: must be true or false"},
      {"/crypto", R"({"IV": "AAAA"})", "crypto: "},
      {"/crypto", R"({"CommonKey": ""})", "crypto.CommonKey: must not be empty"},
      {"/updateInfo", R"({"UseCDN": "yes"})", "updateInfo.UseCDN: must be true or false"},
      {"/bundles/1/name", R"("a")", "bundles[1].name: repeats the bundle \"a\""},
      {"/bundles/1/name", R"("x/y")", "bundles[1].name: must be a plain file name"},
      {"/bundles/2/dependencies", R"(["nope"])", "bundles[2].dependencies[0]: names no bundle of the description: \"nope\""},
      {"/bundles/2/dependencies", R"(["c"])", "bundles[2].dependencies[0]: a bundle cannot depend on itself"},
      {"/bundles/2/dependencies", R"(["a"])", "bundles[2].dependencies: form a cycle: a -> b -> c -> a"},
      {"/bundles/3/dependencies", R"(["c", "c"])", "bundles[3].dependencies[1]: repeats \"c\""},
      {"/bundles/0/assets/0/type", R"("picture")", "bundles[0].assets[0].type: is not an asset type: \"picture\""},
      {"/bundles/0/assets/0/path", R"("Data/A.txt")", "bundles[0].assets[0].path: must be a project path below \"Assets/\""},
      {"/bundles/1/assets/0/path", R"("Assets/A.txt")", "bundles[1].assets[0].path: repeats the asset path \"Assets/A.txt\""},
      {"/bundles/0/assets/0/file", R"("A.txt")", "bundles[0].assets[0]: needs exactly one of \"file\", \"text\" and \"value\""},
      {"/bundles/0/assets/0/text", nullptr, "bundles[0].assets[0]: needs exactly one of"},
      {"/bundles/0/assets/-", R"({"path": "Assets/A2", "name": "A", "type": "text", "text": ""})",
       "bundles[0].assets[1].name: repeats \"A\" in this bundle"},
      {"/bundles/0/assets/-", R"({"path": "Assets/S", "name": "S", "type": "settings", "value": {"type": "No.Such"}})",
       "bundles[0].assets[1]: does not load as settings: unknown settings type No.Such"},
      {"/bundles/0/assets/-",
       R"({"path": "Assets/S", "name": "S", "type": "settings", "value": {"type": "BrimelFrame.VersionInfo", "value": {"BundleVersionCode": "x"}}})",
       "bundles[0].assets[1]: member value.BundleVersionCode: "},
      {"/bundles/0/assets/-", R"({"path": "Assets/S", "name": "S", "type": "text", "file": "../secret"})",
       "bundles[0].assets[1].file: must be a relative path inside the description's folder"},
      {"/bundles/0/assets/-", R"({"path": "Assets/S", "name": "S", "type": "text", "file": "missing.txt"})",
       "bundles[0].assets[1].file: cannot be read: "},
      {"/resources", R"({})", "resources: must be a list"},
      {"/resources", R"([{"name": "../Up", "type": "text", "text": ""}])", "resources[0].name: must be a relative path without extension"},
      {"/resources", R"([{"name": "UI/Over.prefab", "type": "template", "value": {}}])",
       "resources[0].name: must be a relative path without extension"},
      {"/resources", R"([{"name": "A", "type": "text", "text": ""}, {"name": "A", "type": "text", "text": ""}])",
       "resources[1].name: repeats \"A\""},
      {"/resources", R"([{"name": "A", "type": "template", "value": {"children": 3}}])", "resources[0]: does not load as template"},
      {"/resources", R"([{"name": "A", "path": "Assets/A", "type": "text", "text": ""}])", "resources[0].path: is not a known member"},
  };
  for (const BadCase& c : cases) {
    // Starts again from the valid description, as the pointer below changes it in place.
    Json description = Base();
    const Json::json_pointer pointer(c.pointer);
    if (c.value) {
      // Indexing with a JSON pointer creates what is not there: the unknown member versoin, the
      // dependencies that c lacks, or a new asset when the pointer ends in "-".
      description[pointer] = Json::parse(c.value);
    } else {
      // A member is erased through its parent, with the pointer's last part as the key. That works
      // for members of an object, so a case that removes something must not point at a list item.
      description[pointer.parent_pointer()].erase(pointer.back());
    }
    EXPECT_EQ(ErrorOf(description).rfind(c.error, 0), 0u) << c.pointer << " gives: " << ErrorOf(description);
  }
  // Text that is not JSON must arrive as a DescriptionError too, and not as the JSON library's own
  // exception.
  EXPECT_THROW(ContentDescription::Parse("{not json", "."), DescriptionError);
  // The top level has no member path, so the message calls it "the description".
  EXPECT_EQ(ErrorOf(Json::array()), "the description: must be an object");
}

TEST(ContentDescription, SourceFilesAreReadBesideTheDescription) {
  vostre::test::TempFolder folder;
  std::filesystem::create_directories(folder.File("files"));
  // The length is given because the first byte is zero and would end a C string at once.
  folder.Write("files/a.bin", std::string("\x00\x01", 2));
  Json description = Base();
  // The inline text has to go before the file is set, since an asset takes exactly one source.
  description["bundles"][0]["assets"][0].erase("text");
  description["bundles"][0]["assets"][0]["file"] = "files/a.bin";
  ContentDescription read = ContentDescription::Parse(description.dump(), folder.Path());
  EXPECT_EQ(read.bundles[0].assets[0].bytes, std::string("\x00\x01", 2));
}

// Under ReadAtBuild, parsing checks that a text file can be read but keeps only its path. The
// bytes are fetched by AssetBytes, so memory need not hold all sources at once.
TEST(ContentDescription, TextSourcesReadAtBuildAreOnlyCheckedWhileParsing) {
  vostre::test::TempFolder folder;
  std::filesystem::create_directories(folder.File("files"));
  folder.Write("files/a.bin", std::string("\x00\x01", 2));
  folder.Write("files/s.json", R"({"type": "BrimelFrame.ABFrame.ContentFolderSettings", "value": {}})");
  Json description = Base();
  description["bundles"][0]["assets"][0].erase("text");
  description["bundles"][0]["assets"][0]["file"] = "files/a.bin";
  description["bundles"][0]["assets"].push_back(
      Json::parse(R"({"path": "Assets/S.asset", "name": "S", "type": "settings", "file": "files/s.json"})"));
  const auto sources = vostre::content::SourceFiles::ReadAtBuild;
  ContentDescription read = ContentDescription::Parse(description.dump(), folder.Path(), sources);
  // Empty because the file is left for later; the path joined with the description's folder is
  // kept in its place.
  EXPECT_EQ(read.bundles[0].assets[0].bytes, "");
  EXPECT_EQ(read.bundles[0].assets[0].file, std::filesystem::path(folder.Path()) / "files/a.bin");
  EXPECT_EQ(read.AssetBytes(0, 0), std::string("\x00\x01", 2));
  // Other kinds are read at once: the check that they load needs their bytes.
  EXPECT_TRUE(read.bundles[0].assets[1].file.empty());
  // For an asset whose bytes are already held, AssetBytes gives those, so callers need not know
  // which kind they have. The same goes for the inline text below.
  EXPECT_EQ(read.AssetBytes(0, 1), folder.Read("files/s.json"));
  EXPECT_EQ(read.AssetBytes(1, 0), "b");

  // A file that is not there, or not a file, fails the description as before.
  for (const char* bad : {"files/missing.bin", "files"}) {
    // Changes only the JSON; the description parsed above is a separate object and is used again
    // after this loop.
    description["bundles"][0]["assets"][0]["file"] = bad;
    try {
      ContentDescription::Parse(description.dump(), folder.Path(), sources);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const DescriptionError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("bundles[0].assets[0].file: cannot be read: ", 0), 0u) << e.what();
    }
  }
  // One that goes away after parsing fails the read that needs it, naming the field.
  std::filesystem::remove(folder.File("files/a.bin"));
  try {
    // The same call succeeded before the file was removed, so AssetBytes reads the file anew each
    // time and does not keep the earlier result.
    read.AssetBytes(0, 0);
    ADD_FAILURE() << "a removed file was read";
  } catch (const DescriptionError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("bundles[0].assets[0].file: cannot be read: ", 0), 0u) << e.what();
  }
}

// The list runs parallel to bundles, so an order is found by the bundle's index. For a, b, c and d
// it holds {c, b}, {c}, {} and {c, b, a}.
TEST(ContentDescription, LoadOrdersListEveryBundlesOrder) {
  ContentDescription description = ContentDescription::Parse(Base().dump(), ".");
  const auto orders = description.LoadOrders();
  // Fatal, because the loop uses the same index in both lists.
  ASSERT_EQ(orders.size(), description.bundles.size());
  for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], description.LoadOrder(description.bundles[i].name));
}

}  // namespace
