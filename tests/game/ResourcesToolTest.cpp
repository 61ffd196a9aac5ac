// The art look-ups over the real resource cache and instance pool: every sprite sits in a bundle of
// its own named after its path, so the load mode's requests show which paths were asked for and in
// which order.

#include "game/ResourcesTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/MyDebuger.h"
#include "game/ConfigLoader.h"
#include "game/ContentFolders.h"
#include "support/lang/Exceptions.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace Vostrelin {
namespace {

using engine::Ref;
using Sprites = std::vector<ResourcesTool::SpriteRef>;

// The UI template folder under the default content settings, which SetUp puts in place before each
// test.
constexpr const char* kUi = "Assets/Prefabs/UI/";

// A path's place in this list is its identity: it gives the number in the art name, and that
// number is turned back into the path when a test reads requests or sprites. The numbers are
// worked out at run time, so entries may be added or moved freely, but a path listed twice would
// get the same art name both times. A sprite that a test expects to load must be listed here.
const std::vector<std::string> kSpritePaths = {
    "Assets/Texture/UILoadSprites/Grail/GrailSprites/7_Shenqi.png",
    "Assets/Texture/UILoadSprites/Grail/GrailSprites/7_Liebiao.png",
    "Assets/Texture/UILoadSprites/Grail/GrailSprites/7_Zhuangbei.png",
    "Assets/Texture/UILoadSprites/Grail/Title/7.png",
    "Assets/Texture/UILoadSprites/Grail/GiftSprites/Fire_small.png",
    "Assets/Texture/UILoadSprites/Grail/GiftSprites/Fire.png",
    "Assets/Texture/UILoadSprites/Grail/BackGround/Big_1.png",
    "Assets/Texture/UILoadSprites/Grail/BackGround/Big_2.png",
    "Assets/Texture/UILoadSprites/Grail/BackGround/Small_1.png",
    "Assets/Texture/UILoadSprites/Grail/BackGround/Small_2.png",
    "Assets/Texture/UILoadSprites/Grail/GrailSkill/7-1.png",
    "Assets/Texture/UILoadSprites/Grail/GrailSkill/7-2.png",
    "Assets/Texture/UILoadSprites/Hero/Hero_Ali_2.png",
    "Assets/Texture/UILoadSprites/Hero/Ali.png",
    "Assets/Texture/UILoadSprites/Hero/Rare_0.png",
    "Assets/Texture/UILoadSprites/Hero/Rare_3.png",
    "Assets/Texture/UILoadSprites/Hero/Mage_1.png",
    "Assets/Texture/UILoadSprites/Hero/Mage_2.png",
    "Assets/Texture/UILoadSprites/Hero/Mage_3.png",
    "Assets/Texture/UILoadSprites/HeadIcon/10001.png",
    "Assets/Texture/UILoadSprites/HeadIcon/00.png",
    "Assets/Texture/UILoadSprites/HeadIconEdge/11001.png",
    "Assets/Texture/UILoadSprites/HeadIconEdge/00.png",
    "Assets/Texture/UILoadSprites/RewardBg/3_r.png",
    "Assets/Texture/UILoadSprites/EquipBg/3_equipBG.png",
    "Assets/Texture/UILoadSprites/EquipIcon/Sword.png",
    "Assets/Texture/UILoadSprites/EquipStars/xingxing_3.png",
    "Assets/Texture/UILoadSprites/GemIcon/Ruby.png",
    "Assets/Texture/UILoadSprites/itemIcon/5_item.png",
    "Assets/Texture/UILoadSprites/TaskRewardIcon/3_task.png",
    "Assets/Texture/UILoadSprites/AccountRewardBg/3_Account.png",
    "Assets/Texture/UILoadSprites/SignSprite/Day1_sign.png",
    "Assets/Texture/UILoadSprites/RankingSprite/1_Ranking.png",
    "Assets/Texture/UILoadSprites/RankingSprite/4_Ranking.png",
    "Assets/Texture/UILoadSprites/RankingSprite/icon_baoxiang.png",
    "Assets/Texture/UILoadSprites/RankingSprite/xia_baoxiang_kai.png",
    "Assets/Texture/UILoadSprites/FunctionSprite/Shop.png",
    "Assets/Texture/UILoadSprites/BlackMarketIcon/BM_2.png",
    "Assets/Texture/UILoadSprites/MailPanel/youjian_weidu.png",
    "Assets/Texture/UILoadSprites/MailPanel/youjian_yidu.png",
    "Assets/Texture/UILoadSprites/ServerSelectPanel/fwq_daqu_1.png",
    "Assets/Texture/UILoadSprites/ServerSelectPanel/fwq_daqu.png",
    "Assets/Texture/UILoadSprites/ServerSelectPanel/fwq_green.png",
    "Assets/Texture/UILoadSprites/ServerSelectPanel/fwq_red.png",
    "Assets/Texture/UILoadSprites/ServerSelectPanel/fwq_grey.png",
    "Assets/Texture/UILoadSprites/EquipHeroIcon/60001_equip.png",
};

// Supplies the sprites and templates that the look-ups can find, and translates between art names
// and paths so that the tests can state their expectations as paths.
class ResourcesToolTest : public vostre::test::ObjectManagerFixture {
 protected:
  void SetUp() override {
    // The folder settings outlive a test, and the template look-up test leaves different ones
    // behind. Resetting them first gives every test the defaults, whatever ran before it.
    ContentFolders::Set({});
    ObjectManagerFixture::SetUp();
  }

  void AddTemplates() override {
    for (const std::string& path : kSpritePaths) {
      // Bundle and asset carry the same art name, so a request recorded by the load mode and the
      // name of a loaded sprite can both be decoded in the same way.
      engine::BundleWriter art(ArtName(path));
      art.AddAsset(ArtName(path), engine::AssetKind::Texture, R"({"width": 4, "height": 4})");
      Bundle(art, ArtName(path));
      Catalogue(path, ArtName(path), ArtName(path));
    }
    Template(std::string(kUi) + "MissPanel/Daily.prefab");
    Template(std::string(kUi) + "UIMod/Bag/Bag.prefab");
    Template(std::string(kUi) + "HomelandSelectHeroItem/HeroSelectItem.prefab");
    Template(std::string(kUi) + "FriendSystemItems/Friend.prefab");
    // Ray has the line renderer that GetRayItem works on; Plain below has none and serves the
    // failing case.
    Template("Assets/Prefabs/UIPage/RecruitmentPanel/Ray.prefab",
             R"({"position": {"x": 1, "y": 2, "z": 3}, "components": [{"type": "LineRenderer"}]})");
    Template("Assets/Prefabs/UIPage/RecruitmentPanel/Plain.prefab");
    Template(std::string(kUi) + "ChapterImage/Chapter2.prefab");
  }

  // Each sprite is the asset "artN" of the bundle "artN", N its place in kSpritePaths.
  static std::string ArtName(const std::string& path) {
    // Returns the first match, comparing whole paths including the extension.
    for (std::size_t i = 0; i < kSpritePaths.size(); ++i) {
      if (kSpritePaths[i] == path) return "art" + std::to_string(i);
    }
    return "<not filed>";
  }

  // The sprites requested from here on, as their paths: one bundle per sprite loaded from the store.
  std::vector<std::string> RequestsSince(std::size_t mark) const {
    // Reads the most recently created load mode. mark is an earlier length of its list of calls,
    // so everything from that index on was requested later.
    const auto& calls = modes.back()->calls;
    std::vector<std::string> paths;
    for (std::size_t i = mark; i < calls.size(); ++i) {
      // Cutting off the three letters of "art" leaves the index: "art12" gives 12, which is
      // Hero/Hero_Ali_2.png. std::stoul throws when no digits follow, so a mark should span sprite
      // look-ups only. An index beyond the list shows the raw call instead.
      const std::size_t index = std::stoul(calls[i].substr(3));
      paths.push_back(index < kSpritePaths.size() ? kSpritePaths[index] : calls[i]);
    }
    return paths;
  }
  // Take this before the look-up and hand it to RequestsSince afterwards.
  std::size_t Mark() const { return modes.back()->calls.size(); }

  static std::string PathOf(const std::string& artName) {
    const std::size_t index = std::stoul(artName.substr(3));
    return index < kSpritePaths.size() ? kSpritePaths[index] : artName;
  }
  static std::vector<std::string> Names(const Sprites& sprites) {
    std::vector<std::string> names;
    for (const auto& sprite : sprites) names.push_back(sprite ? PathOf(sprite->GetName()) : "<none>");
    return names;
  }
};

TEST_F(ResourcesToolTest, SpriteLookupsAskForTheirExactPaths) {
  using T = ResourcesTool;
  const std::string tex = "Assets/Texture/UILoadSprites/";
  // The look-up is stored as a function, not as a task, because calling it already starts the
  // load. Tasks in the table would all start while the table is being built.
  struct Row {
    const char* call;
    std::function<ResourcesTool::SpriteTask()> lookup;
    std::string path;
  };
  // Several rows sit at the edges of a rule. HeroRareBg turns -2 into picture 0 and 7 into picture
  // 3, and GetRankingIcon turns 0 into picture 1 and 9 into picture 4. For head icons and edges
  // exactly "0" selects 10001 or 11001, the values a new GameModel starts with, while "00" is used
  // as it stands. Server status "1" and "2" share green, "3" is red, and the other texts tried,
  // the empty one included, give grey.
  const std::vector<Row> rows = {
      {"GetGrailSprites", [] { return T::GetGrailSprites("7"); }, tex + "Grail/GrailSprites/7_Shenqi.png"},
      {"GetGrailSpriteIcon", [] { return T::GetGrailSpriteIcon("7"); }, tex + "Grail/GrailSprites/7_Liebiao.png"},
      {"GetEquipGrailSpriteIcon", [] { return T::GetEquipGrailSpriteIcon("7"); },
       tex + "Grail/GrailSprites/7_Zhuangbei.png"},
      {"GetGrailTitleSprite", [] { return T::GetGrailTitleSprite("7"); }, tex + "Grail/Title/7.png"},
      {"GetGiftSprite small", [] { return T::GetGiftSprite("Fire", true); }, tex + "Grail/GiftSprites/Fire_small.png"},
      {"GetGiftSprite", [] { return T::GetGiftSprite("Fire", false); }, tex + "Grail/GiftSprites/Fire.png"},
      {"GetHeroSprite", [] { return T::GetHeroSprite("Ali", 2); }, tex + "Hero/Hero_Ali_2.png"},
      {"GetHeroSkillSprites", [] { return T::GetHeroSkillSprites("Ali"); }, tex + "Hero/Ali.png"},
      {"HeroRareBg -2", [] { return T::HeroRareBg(-2); }, tex + "Hero/Rare_0.png"},
      {"HeroRareBg 7", [] { return T::HeroRareBg(7); }, tex + "Hero/Rare_3.png"},
      {"GetHeadIconSprite 0", [] { return T::GetHeadIconSprite("0"); }, tex + "HeadIcon/10001.png"},
      {"GetHeadIconSprite 00", [] { return T::GetHeadIconSprite("00"); }, tex + "HeadIcon/00.png"},
      {"GetHeadIconEdgeSprite 0", [] { return T::GetHeadIconEdgeSprite("0"); }, tex + "HeadIconEdge/11001.png"},
      {"GetHeadIconEdgeSprite 00", [] { return T::GetHeadIconEdgeSprite("00"); }, tex + "HeadIconEdge/00.png"},
      {"GetRewardBg", [] { return T::GetRewardBg(3); }, tex + "RewardBg/3_r.png"},
      {"GetEquipmentBg", [] { return T::GetEquipmentBg(3); }, tex + "EquipBg/3_equipBG.png"},
      {"GetEquipmentIcon", [] { return T::GetEquipmentIcon("Sword"); }, tex + "EquipIcon/Sword.png"},
      {"GetEquipStars", [] { return T::GetEquipStars(3); }, tex + "EquipStars/xingxing_3.png"},
      {"GetGemIcon", [] { return T::GetGemIcon("Ruby"); }, tex + "GemIcon/Ruby.png"},
      {"GetItemSprite", [] { return T::GetItemSprite(5); }, tex + "itemIcon/5_item.png"},
      {"GetTaskRewardIcon", [] { return T::GetTaskRewardIcon("3"); }, tex + "TaskRewardIcon/3_task.png"},
      {"GetAccountRewardIcon", [] { return T::GetAccountRewardIcon("3"); }, tex + "AccountRewardBg/3_Account.png"},
      {"GetSignSprite", [] { return T::GetSignSprite("Day1"); }, tex + "SignSprite/Day1_sign.png"},
      {"GetRankingIcon 0", [] { return T::GetRankingIcon(0); }, tex + "RankingSprite/1_Ranking.png"},
      {"GetRankingIcon 9", [] { return T::GetRankingIcon(9); }, tex + "RankingSprite/4_Ranking.png"},
      {"GetRankRewardSprite 0", [] { return T::GetRankRewardSprite(0); }, tex + "RankingSprite/icon_baoxiang.png"},
      {"GetRankRewardSprite -1", [] { return T::GetRankRewardSprite(-1); },
       tex + "RankingSprite/xia_baoxiang_kai.png"},
      {"GetFunctionSprite", [] { return T::GetFunctionSprite("Shop"); }, tex + "FunctionSprite/Shop.png"},
      {"GetBlackMarketIcon", [] { return T::GetBlackMarketIcon(2); }, tex + "BlackMarketIcon/BM_2.png"},
      {"GetLogicItemBg true", [] { return T::GetLogicItemBg(true); }, tex + "ServerSelectPanel/fwq_daqu_1.png"},
      {"GetLogicItemBg false", [] { return T::GetLogicItemBg(false); }, tex + "ServerSelectPanel/fwq_daqu.png"},
      {"GetServerStatusSprite 1", [] { return T::GetServerStatusSprite("1"); }, tex + "ServerSelectPanel/fwq_green.png"},
      {"GetServerStatusSprite 2", [] { return T::GetServerStatusSprite("2"); }, tex + "ServerSelectPanel/fwq_green.png"},
      {"GetServerStatusSprite 3", [] { return T::GetServerStatusSprite("3"); }, tex + "ServerSelectPanel/fwq_red.png"},
      {"GetServerStatusSprite empty", [] { return T::GetServerStatusSprite(""); }, tex + "ServerSelectPanel/fwq_grey.png"},
      {"GetServerStatusSprite 0", [] { return T::GetServerStatusSprite("0"); }, tex + "ServerSelectPanel/fwq_grey.png"},
      {"GetServerStatusSprite 4", [] { return T::GetServerStatusSprite("4"); }, tex + "ServerSelectPanel/fwq_grey.png"},
      {"GetEquipmentHeroIcon", [] { return T::GetEquipmentHeroIcon(60001); }, tex + "EquipHeroIcon/60001_equip.png"},
  };
  for (const Row& row : rows) {
    Ref<engine::Sprite> sprite = Run(row.lookup());
    // Stops the test on a null sprite, since the next line dereferences it; the call text tells
    // which row failed.
    ASSERT_TRUE(sprite) << row.call;
    // The path comes from the sprite's own name, not from the recorded requests. Rows that share a
    // picture, such as server status 1 and 2, therefore pass whether or not the cache loads it a
    // second time.
    EXPECT_EQ(PathOf(sprite->GetName()), row.path) << row.call;
  }
}

TEST_F(ResourcesToolTest, SpriteArraysLoadOneAfterAnotherInArrayOrder) {
  using T = ResourcesTool;
  const std::string tex = "Assets/Texture/UILoadSprites/";
  struct Row {
    const char* call;
    std::function<ResourcesTool::SpritesTask()> lookup;
    std::vector<std::string> paths;
  };
  // The background rows depend on the sign of the argument: 1 gives the big pair, 0 the small
  // pair. The other rows number their pictures from 1, except for the mail icons, which have fixed
  // names with the unopened-looking youjian_weidu file first.
  const std::vector<Row> rows = {
      {"GetGiftBackGround 1", [] { return T::GetGiftBackGround(1); },
       {tex + "Grail/BackGround/Big_1.png", tex + "Grail/BackGround/Big_2.png"}},
      {"GetGiftBackGround 0", [] { return T::GetGiftBackGround(0); },
       {tex + "Grail/BackGround/Small_1.png", tex + "Grail/BackGround/Small_2.png"}},
      {"GetGrailSkillSprites", [] { return T::GetGrailSkillSprites("7"); },
       {tex + "Grail/GrailSkill/7-1.png", tex + "Grail/GrailSkill/7-2.png"}},
      {"GetHeroClassSprite", [] { return T::GetHeroClassSprite("Mage"); },
       {tex + "Hero/Mage_1.png", tex + "Hero/Mage_2.png", tex + "Hero/Mage_3.png"}},
      {"GetMailIconSprites", [] { return T::GetMailIconSprites(); },
       {tex + "MailPanel/youjian_weidu.png", tex + "MailPanel/youjian_yidu.png"}},
  };
  for (const Row& row : rows) {
    // Each row takes its own mark, and no two rows share a sprite. A sprite repeated from an
    // earlier row might already be cached and then be absent from the requests.
    const std::size_t mark = Mark();
    ResourcesTool::SpritesTask task = row.lookup();
    // The first load is asked for on the call, the next only once it is in.
    EXPECT_EQ(RequestsSince(mark), std::vector<std::string>{row.paths.front()}) << row.call;
    // The task is moved into Run and must not be used afterwards. The sprites have to come back in
    // the order in which they were requested.
    EXPECT_EQ(Names(Run(std::move(task))), row.paths) << row.call;
    EXPECT_EQ(RequestsSince(mark), row.paths) << row.call;
  }
  // Small backgrounds for anything not above 0.
  EXPECT_EQ(Names(Run(ResourcesTool::GetGiftBackGround(-1)))[0], tex + "Grail/BackGround/Small_1.png");
}

TEST_F(ResourcesToolTest, AMissingSpriteIsNullWithTheCacheMissText) {
  // A name without a catalogue entry gives a null sprite, not an exception. The logged text shows
  // that the name is placed unchanged between the folder and ".png".
  Ref<engine::Sprite> sprite = Run(ResourcesTool::GetEquipmentIcon("../../etc/passwd"));
  EXPECT_FALSE(sprite);
  EXPECT_TRUE(Errored("ResourceItem Load Fail  path:Assets/Texture/UILoadSprites/EquipIcon/../../etc/passwd.png"));
}

TEST_F(ResourcesToolTest, TemplateLookupsFollowTheContentFolders) {
  using T = ResourcesTool;
  // The folder paths end in a slash so that a name can follow directly. homelandSelectHeroItem is
  // different: it names one template in full and lacks only the extension.
  EXPECT_EQ(T::chapterPath(), "Assets/Prefabs/UI/ChapterImage/");
  EXPECT_EQ(T::modPath(), "Assets/Prefabs/UI/UIMod/");
  EXPECT_EQ(T::homelandSelectHeroItem(), "Assets/Prefabs/UI/HomelandSelectHeroItem/HeroSelectItem");
  EXPECT_EQ(T::MissionPath(), "Assets/Prefabs/UI/MissPanel/");
  EXPECT_EQ(T::RayPath(), "Assets/Prefabs/UIPage/RecruitmentPanel/");
  struct Row {
    const char* call;
    std::function<ResourcesTool::ObjectTask()> lookup;
    std::string path;
  };
  // GetUIMod uses its argument twice, as folder and as file name: "Bag" leads to
  // UIMod/Bag/Bag.prefab.
  const std::vector<Row> rows = {
      {"GetMissionItem", [] { return T::GetMissionItem("Daily"); }, std::string(kUi) + "MissPanel/Daily.prefab"},
      {"GetUIMod", [] { return T::GetUIMod("Bag"); }, std::string(kUi) + "UIMod/Bag/Bag.prefab"},
      {"GetHomelandSelectHeroItem", [] { return T::GetHomelandSelectHeroItem(); },
       std::string(kUi) + "HomelandSelectHeroItem/HeroSelectItem.prefab"},
      {"GetFriendSystemItem", [] { return T::GetFriendSystemItem("Friend"); },
       std::string(kUi) + "FriendSystemItems/Friend.prefab"},
  };
  for (const Row& row : rows) {
    // The returned reference is a temporary that is gone by the next line, yet the count there is
    // still 1, so the count doesn't depend on the caller holding on to the object. Being kept by
    // path, it also confirms which template was used.
    EXPECT_TRUE(Run(row.lookup())) << row.call;
    EXPECT_EQ(Refs(row.path), 1) << row.call;
  }

  BrimelFrame::ABFrame::ContentFolderSettings other;
  // Each setting shows up in a different result below: TemplateRoot in RayPath, UITemplateFolder
  // in modPath, and TemplateExtension in the ".tpl" of the error text.
  other.TemplateRoot = "Assets/Content/";
  other.UITemplateFolder = "Assets/Content/Ui/";
  other.TemplateExtension = ".tpl";
  // Takes effect at once, because the path functions read the settings on each call. A path stored
  // earlier would still point to the old folder.
  ContentFolders::Set(other);
  EXPECT_EQ(T::modPath(), "Assets/Content/Ui/UIMod/");
  EXPECT_EQ(T::RayPath(), "Assets/Content/UIPage/RecruitmentPanel/");
  EXPECT_FALSE(Run(T::GetUIMod("Bag")));  // no such template in the other content
  // The message must match letter for letter, its odd wording included. It proves that the new
  // folder and the new extension both reached the instantiation.
  EXPECT_TRUE(
      Errored("Instantiate Object haserror object Assets/Content/Ui/UIMod/Bag/Bag.tpl fail please check file exist"));
}

TEST_F(ResourcesToolTest, TheRayStartsWithoutPointsUnderItsParentWhereItWas) {
  Ref<engine::SceneObject> holder = engine::SceneObject::Create("Holder");
  // The offset separates a kept position from a kept local offset. A ray at x = 1 that stays where
  // it was still reads 1 under this parent; one that kept 1 as its local offset would read 11.
  holder->transform()->SetPosition({10, 0, 0});
  Ref<engine::SceneObject> first = Run(ResourcesTool::GetRayItem("Ray", holder->transform()));
  ASSERT_TRUE(first);
  // A pooled ray comes back with the points of its last use, which the look-up drops.
  first->GetComponent<engine::LineRenderer>()->SetPositions({{0, 0, 0}, {1, 1, 1}});
  first->transform()->SetPosition({1, 2, 3});
  // The ray must go back to the pool before the second look-up, or there would be no used instance
  // to hand out again.
  ASSERT_TRUE(Pool().ReleaseObject(first));
  Ref<engine::SceneObject> ray = Run(ResourcesTool::GetRayItem("Ray", holder->transform()));
  ASSERT_TRUE(ray);
  // Shows that the pool returned the same object. Without this, the count of 0 below would say
  // little, as a newly made ray might have no points anyway.
  EXPECT_EQ(ray, first);
  Ref<engine::LineRenderer> line = ray->GetComponent<engine::LineRenderer>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_EQ(ray->transform()->parent(), holder->transform());
  const engine::Vector3 before = ray->transform()->position();
  EXPECT_FLOAT_EQ(before.x, 1);
  EXPECT_FLOAT_EQ(before.y, 2);
  EXPECT_FLOAT_EQ(before.z, 3);

  // Without a line renderer the look-up fails, and the failure is the task's.
  ResourcesTool::ObjectTask plain = ResourcesTool::GetRayItem("Plain", holder->transform());
  // The look-up itself doesn't throw. The world has to be stepped until the task completes, and
  // the error appears only when Result() is read.
  EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return plain.IsCompleted(); }));
  EXPECT_THROW(plain.Result(), support::lang::NullReferenceError);
}

TEST_F(ResourcesToolTest, QualityAndIconLoadTheIconFirstThenTheBackground) {
  ConfigLoader& store = *ConfigLoader::Instance();
  // ConfigLoader is a shared instance, so rows left from elsewhere are dropped first. With only
  // types 3 and 5 filed, type 2 is certain to have no row at the end of the test.
  store.ItemQualityInfo().clear();
  for (int32_t type : {3, 5}) {
    ItemQuality row;
    row.type = type;
    // Both types get quality 3, which for type 5 tells the two numbers apart: the icon follows the
    // type (5_item) and the background follows the quality (3_Account).
    row.quality = 3;
    store.ItemQualityInfo().set(type, row);
  }
  const std::string tex = "Assets/Texture/UILoadSprites/";
  struct Row {
    int32_t rewardType;
    bool isaccountbg;
    std::vector<std::string> requests;  // in order: icon, then background
  };
  // Type 3 takes its icon from the task rewards and type 5 from the items. The flag affects only
  // the background, switching it from RewardBg to AccountRewardBg.
  const std::vector<Row> rows = {
      {3, false, {tex + "TaskRewardIcon/3_task.png", tex + "RewardBg/3_r.png"}},
      {5, true, {tex + "itemIcon/5_item.png", tex + "AccountRewardBg/3_Account.png"}},
  };
  for (const Row& row : rows) {
    const std::size_t mark = Mark();
    const Sprites sprites = Run(ResourcesTool::GetQualityAndIconSprite(row.rewardType, row.isaccountbg));
    EXPECT_EQ(RequestsSince(mark), row.requests) << row.rewardType;
    // The result is in the opposite order to the loading: background at index 0, icon at index 1.
    // Code that indexes the result relies on this, so changing the load order must not change the
    // result order.
    EXPECT_EQ(Names(sprites), (std::vector<std::string>{row.requests[1], row.requests[0]})) << row.rewardType;
  }

  // A single mark covers both loops below, so the check after them proves that none of these types
  // asks for a sprite.
  const std::size_t mark = Mark();
  // These types give two nulls without logging the message. They have no quality row either, yet
  // they don't fail as type 2 does, so a missing row matters only for types that need one.
  for (int32_t type : {0, 13, -1, 15, 101}) {
    EXPECT_EQ(Names(Run(ResourcesTool::GetQualityAndIconSprite(type))), (std::vector<std::string>{"<none>", "<none>"}))
        << type;
  }
  // Has to come before the next loop, whose types do log an error; afterwards the check could no
  // longer tell the quiet types from the reported ones.
  EXPECT_FALSE(Errored(ResourcesTool::kNoArtForRewardType));
  for (int32_t type : {10, 11, 100}) {
    EXPECT_EQ(Names(Run(ResourcesTool::GetQualityAndIconSprite(type))), (std::vector<std::string>{"<none>", "<none>"}))
        << type;
  }
  // Spelled out instead of using the constant, so that a change to the logged wording is noticed.
  EXPECT_TRUE(Errored("未设置该类型的 背景和icon"));
  EXPECT_EQ(RequestsSince(mark), std::vector<std::string>{});

  ResourcesTool::SpritesTask missing = ResourcesTool::GetQualityAndIconSprite(2);
  // The missing row ends the task during the call, with no stepping needed, but the exception
  // still waits in the task until Result() is read.
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_THROW(missing.Result(), support::lang::KeyNotFoundError);
}

TEST_F(ResourcesToolTest, ChapterArtIsTheTemplateOfTheFirstLevelsIcon) {
  ConfigLoader& store = *ConfigLoader::Instance();
  ConfigLoader::LevelTable levels;
  LevelModel first;
  first.WaveID = 1001;
  first.Chapters = 2;
  first.ChapterIcon = "Chapter2";
  // A copy, so both levels belong to chapter 2 and differ only in WaveID and icon. No template is
  // filed for "Other", so choosing the second level would fail to find its art.
  LevelModel second = first;
  second.WaveID = 1002;
  second.ChapterIcon = "Other";
  // The lower WaveID also goes in first, so this test doesn't settle whether "first" means the
  // order of insertion or the order of the keys.
  levels.set(first.WaveID, first);
  levels.set(second.WaveID, second);
  store.LevelConfigs = levels;
  EXPECT_TRUE(Run(ResourcesTool::GetChapterSprite(2)));
  EXPECT_EQ(Refs(std::string(kUi) + "ChapterImage/Chapter2.prefab"), 1);

  // No level belongs to chapter 3, so there is no first level to take an icon from. The task is
  // already complete when the call returns and holds the range error.
  ResourcesTool::ObjectTask none = ResourcesTool::GetChapterSprite(3);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_THROW(none.Result(), support::lang::ArgumentOutOfRangeError);
  // The loader outlives the test, so the made-up levels are taken out again.
  store.LevelConfigs.reset();
}

TEST(NumToChineseTest, DigitsInChineseNumerals) {
  // Digits are read in groups of four from the right. 1234567890123456 splits into 1234, 5678,
  // 9012 and 3456, marked 万亿, 亿, 万 and nothing. A run of zeros between digits gives one 零 (1001 is
  // 一千零一), and zeros at the end give none. The 一 before 十 is dropped at the start and after 零 (10
  // is 十, 1010 is 一千零十) but kept after 百 (110 is 一百一十). Both "0" and the empty text give an empty
  // result.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"15", "十五"},         {"20", "二十"},       {"101", "一百零一"},       {"110", "一百一十"},
      {"1010", "一千零十"},   {"10010", "一万零十"}, {"100000000", "一亿"},      {"0", ""},
      {"", ""},               {"7", "七"},          {"10", "十"},             {"1001", "一千零一"},
      {"100010000", "一亿零一万"}, {"1234567890123456", "一千二百三十四万亿五千六百七十八亿九千零十二万三千四百五十六"},
  };
  for (const auto& [digits, expected] : rows) EXPECT_EQ(ResourcesTool::NumToChinese(digits), expected) << digits;
  // Seventeen digits are one more than the longest number in the table above, and they throw
  // instead of being cut short.
  EXPECT_THROW(ResourcesTool::NumToChinese("12345678901234567"), support::lang::ArgumentOutOfRangeError);
  // Anything but a digit is a format error, wherever it stands. That includes a leading minus
  // sign, so negative numbers have no Chinese form here.
  EXPECT_THROW(ResourcesTool::NumToChinese("12a"), support::lang::FormatError);
  EXPECT_THROW(ResourcesTool::NumToChinese("-1"), support::lang::FormatError);
  EXPECT_EQ(ResourcesTool::CalculateAllAtk(), 0);
}

}  // namespace
}  // namespace Vostrelin
