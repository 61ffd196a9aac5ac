// The platform's catalogue may hold null names. The store treats each like a name that finds
// nothing: a null asset name like one the bundle does not hold, a null bundle or dependency name like
// a bundle the load mode does not have.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "assets/tables/ABBase.h"
#include "tests/fixtures/FakeLoadMode.h"

namespace {

using BrimelFrame::ABFrame::ResourceManager;
using engine::LogChannel;
using engine::TextAsset;
using assets::tables::ABBase;
using assets::tables::TextList;

class NullTableNamesTest : public vostre::test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    ResourceManager::SetPoolClearer([](uint32_t) {});
  }

  // An entry filed as written, null names included.
  void File(const std::string& path, std::optional<std::string> bundle, std::optional<std::string> asset,
            std::optional<TextList> dependences = std::nullopt) {
    if (!catalogue->ABList) catalogue->ABList.emplace();
    catalogue->ABList->push_back(
        ABBase{path, Crc32::GetCrc32(path), std::move(bundle), std::move(asset), std::move(dependences)});
  }

  engine::Ref<TextAsset> Load(const std::string& path) {
    return Run(ResourceManager::Instance()->LoadResource<TextAsset>(path));
  }
};

TEST_F(NullTableNamesTest, ANullAssetNameFindsNoAssetLikeAMissingOne) {
  Bundle("b", {"A"});
  File("Assets/Null.txt", "b", std::nullopt);
  File("Assets/Ghost.txt", "b", "Ghost");
  Start();
  Manager().SetHardRelease(true);
  for (const std::string path : {"Assets/Null.txt", "Assets/Ghost.txt"}) {
    EXPECT_FALSE(Load(path)) << path;
    EXPECT_EQ(Count(LogChannel::Error, "[MyLog]ResourceLoad Fail  path:" + path), 1) << path;
    EXPECT_EQ(Manager().GetAssetBundle("b"), nullptr) << path;  // its bundle was given back
  }
}

TEST_F(NullTableNamesTest, NullBundleNamesLoadNothingLikeMissingOnes) {
  Bundle("b", {"A"});
  Bundle("d");
  File("Assets/NullDependency.txt", "b", "A", TextList{std::nullopt, "d"});
  File("Assets/MissingDependency.txt", "b", "A", TextList{"nowhere", "d"});
  File("Assets/NullBundle.txt", std::nullopt, "A");
  File("Assets/MissingBundle.txt", "nowhere", "A");
  Start();

  EXPECT_TRUE(Load("Assets/NullDependency.txt"));
  EXPECT_TRUE(Load("Assets/MissingDependency.txt"));
  EXPECT_EQ(Mode().calls, (std::vector<std::string>{"", "d", "b", "nowhere"}));
  EXPECT_FALSE(Manager().GetAssetBundle("")->m_AssetBundle);

  for (const std::string path : {"Assets/NullBundle.txt", "Assets/MissingBundle.txt"}) {
    EXPECT_FALSE(Load(path)) << path;
    EXPECT_EQ(Count(LogChannel::Error, "[MyLog]ResourceLoad Fail  path:" + path), 1) << path;
  }
}

}  // namespace
