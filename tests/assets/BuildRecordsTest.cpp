/*
 * Checks three small records used for building asset bundles: how folder entries compare, and how
 * configured roots turn into paths. Paths are made by plain joining, so a root has to bring its
 * own trailing slash.
 */
#include <gtest/gtest.h>

#include "assets/ABFrameConfig.h"
#include "assets/FolderConfigAssets.h"
#include "assets/PrototypeABDir.h"

namespace {

using BrimelFrame::ABFrame::ABAssetType;
using BrimelFrame::ABFrame::ABFrameConfig;
using BrimelFrame::ABFrame::ContentFolderSettings;
using BrimelFrame::ABFrame::PrototypeABDir;

// `b` differs from `a` in type and name yet is equal, while `c` differs only in the case of one
// letter and is not. Comparing with null gives false.
TEST(PrototypeABDir, EqualByPathOnly) {
  PrototypeABDir a{"Assets/Prefabs/Enemy/", ABAssetType::SingleFile, "enemy"};
  PrototypeABDir b{"Assets/Prefabs/Enemy/", ABAssetType::EachFloder, "other"};
  PrototypeABDir c{"Assets/Prefabs/enemy/", ABAssetType::SingleFile, "enemy"};
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a.Equals(&c));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(PrototypeABDir{}.AssetType, ABAssetType::SingleFile);
}

// The paths are computed at each call, so a changed data path shows at once. "Y" gives
// "YData/ABConfig.asset" because no slash is added.
TEST(ABFrameConfig, PathsFollowTheDataPathWithoutASeparator) {
  ABFrameConfig config;
  EXPECT_EQ(config.ABConfigPath(), "Data/ABConfig.asset");
  config.aBDataPath = "X/";
  EXPECT_EQ(config.ABConfigPath(), "X/Data/ABConfig.asset");
  EXPECT_EQ(config.ABMD5XMLConfigPath(), "X/Data/ABMD5.xml");
  EXPECT_EQ(config.ABMd5ResourceBytePath(), "X/Resources/ABMD5.bytes");
  EXPECT_EQ(config.AssetbundleXMLConfigPath(), "X/Data/AssetbundleConfig.xml");
  EXPECT_EQ(config.AssetbundleResourceBytePath(), "X/Resources/AssetbundleConfig.bytes");
  config.aBDataPath = "Y";
  EXPECT_EQ(config.ABConfigPath(), "YData/ABConfig.asset");
}

TEST(FolderConfigAssets, TemplateFoldersFollowTheContentSettings) {
  ContentFolderSettings settings;
  // PlayerTemplates is joined to TemplateRoot, while UITemplateFolder is a full path of its own.
  // Folders not set here keep their default names under the new roots.
  settings.TemplateRoot = "Assets/T/";
  settings.UITemplateFolder = "Assets/T/UI/";
  settings.PlayerTemplates = "Heroes/";
  FolderConfigAssets::UseSettings(settings);
  EXPECT_EQ(FolderConfigAssets::EffectPrototypeFloder(), "Assets/T/Effect/");
  EXPECT_EQ(FolderConfigAssets::PlayerPrototypeFloder(), "Assets/T/Heroes/");
  EXPECT_EQ(FolderConfigAssets::AIPlayerPrototypeFloder(), "Assets/T/AIPlayer/");
  EXPECT_EQ(FolderConfigAssets::HeroGrowUpShowHeroModel(), "Assets/T/UI/HeroGrowUpShowHeroModel/");
  EXPECT_EQ(FolderConfigAssets::RewardItemFloder(), "Assets/T/UI/RewardItem/");
  EXPECT_EQ(FolderConfigAssets::DayRwardFolder, "Assets/Configs/DayingRankingReward/");
}

}  // namespace
