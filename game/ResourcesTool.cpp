/*
 * Turns ids and names into asset paths and passes them to one of two singletons: sprites go to
 * ResourceManager, UI templates to ObjectManager. The public methods mostly just pick a path and
 * leave the request to the small helpers at the top. Lookups of several sprites run through
 * LoadInOrder, which with GetRayItem is a coroutine here; the other lookups return the task they
 * receive. Sprite folders are constants, while template folders and their extension are read from
 * ContentFolders at each call.
 */
#include "game/ResourcesTool.h"

#include <algorithm>
#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/render/LineRenderer.h"
#include "game/ContentFolders.h"
#include "support/lang/Exceptions.h"

namespace Vostrelin {

namespace {

using BrimelFrame::ABFrame::ObjectManager;
using BrimelFrame::ABFrame::ResourceManager;
using SpriteRef = ResourcesTool::SpriteRef;

constexpr const char* kPng = ".png";

ResourcesTool::SpriteTask Load(const std::string& path) {
  return ResourceManager::Instance()->LoadResource<engine::Sprite>(std::string_view(path));
}

// Passes the path in pieces to the LoadResource overload that takes a list, where Load passes
// finished text.
ResourcesTool::SpriteTask LoadParts(const std::vector<std::string>& parts) {
  return ResourceManager::Instance()->LoadResource<engine::Sprite>(parts);
}

// The array exists before the first load; each load waits for the one before it.
ResourcesTool::SpritesTask LoadInOrder(std::vector<std::vector<std::string>> paths) {
  // The list of paths is a by-value parameter so that it lives in the coroutine's frame across
  // suspensions. Entry i of the result always belongs to paths[i].
  std::vector<SpriteRef> sprites(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    ResourcesTool::SpriteTask load = LoadParts(paths[i]);
    sprites[i] = co_await load;
  }
  co_return sprites;
}

// GetChapterSprite makes its own InstantiateObject call with the same two flags; keep them in
// step.
ResourcesTool::ObjectTask Instantiate(const std::string& path) {
  return ObjectManager::Instance()->InstantiateObject(path, true, true);
}

// Expects a path without an extension, since the configured one is appended here.
std::string TemplatePath(std::string folderAndName) {
  return folderAndName + ContentFolders::Current().TemplateExtension;
}

}  // namespace

// The folder functions end in a slash because callers append the name directly.
std::string ResourcesTool::chapterPath() { return ContentFolders::Current().UITemplateFolder + "ChapterImage/"; }
std::string ResourcesTool::modPath() { return ContentFolders::Current().UITemplateFolder + "UIMod/"; }
// Unlike its neighbours this is a complete template path lacking just the extension, not a folder.
std::string ResourcesTool::homelandSelectHeroItem() {
  return ContentFolders::Current().UITemplateFolder + "HomelandSelectHeroItem/HeroSelectItem";
}
std::string ResourcesTool::MissionPath() { return ContentFolders::Current().UITemplateFolder + "MissPanel/"; }
// Starts from TemplateRoot, where the other template paths start from UITemplateFolder.
std::string ResourcesTool::RayPath() { return ContentFolders::Current().TemplateRoot + "UIPage/RecruitmentPanel/"; }

// The three id-based sprites in grailPath differ only by suffix: id "7" gives 7_Shenqi.png here,
// 7_Liebiao.png for the list icon and 7_Zhuangbei.png for the equipped one.
ResourcesTool::SpriteTask ResourcesTool::GetGrailSprites(std::string id) {
  return Load(grailPath + id + "_Shenqi.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetGrailSpriteIcon(std::string id) {
  return Load(grailPath + id + "_Liebiao.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetEquipGrailSpriteIcon(std::string id) {
  return Load(grailPath + id + "_Zhuangbei.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetGrailTitleSprite(std::string id) { return Load(grailTitlePath + id + kPng); }
ResourcesTool::SpriteTask ResourcesTool::GetGiftSprite(std::string name, bool isSmall) {
  return Load(giftPath + name + (isSmall ? "_small.png" : kPng));
}
// Used as a flag: 1 or more loads Big_1.png and Big_2.png, while 0 or a negative value loads the
// Small_ pair.
ResourcesTool::SpritesTask ResourcesTool::GetGiftBackGround(int32_t isBig) {
  const std::string size = isBig > 0 ? "Big_" : "Small_";
  // Each inner list is one sprite's path in parts, here a single finished part; the outer list
  // sets the result order.
  return LoadInOrder({{grailBackGroundPath + size + "1.png"}, {grailBackGroundPath + size + "2.png"}});
}
ResourcesTool::SpritesTask ResourcesTool::GetGrailSkillSprites(std::string id) {
  return LoadInOrder({{grailSkillPath + id + "-1.png"}, {grailSkillPath + id + "-2.png"}});
}
// Name "12" with size 2 spells Hero_12_2.png in the hero folder.
ResourcesTool::SpriteTask ResourcesTool::GetHeroSprite(std::string name, int32_t size) {
  return LoadParts({heroPath, "Hero_", name, "_", std::to_string(size), kPng});
}
ResourcesTool::SpriteTask ResourcesTool::GetHeroSkillSprites(std::string name) {
  return LoadParts({heroPath, name, kPng});
}
// Ranks outside 0..3 use the nearest end: 5 gives Rare_3.png and -1 gives Rare_0.png.
ResourcesTool::SpriteTask ResourcesTool::HeroRareBg(int32_t rank) {
  return LoadParts({heroPath, "Rare_" + std::to_string(std::clamp(rank, 0, 3)), kPng});
}
// File numbers start at 1 and result indexes at 0, so entry 0 is the _1 sprite.
ResourcesTool::SpritesTask ResourcesTool::GetHeroClassSprite(std::string className) {
  return LoadInOrder({{heroPath, className, "_1.png"}, {heroPath, className, "_2.png"}, {heroPath, className, "_3.png"}});
}
// Only the exact text "0" stands for the default icon: "00" is a name of its own.
ResourcesTool::SpriteTask ResourcesTool::GetHeadIconSprite(std::string name) {
  // 10001 is also the starting curSelectHeadIcon of a GameModel, so the two defaults show the same
  // icon.
  return Load(headIconPath + (name == "0" ? std::string("10001") : name) + kPng);
}
// Same rule as the head icon, with 11001 matching the starting curSelectIconEdge of a GameModel.
ResourcesTool::SpriteTask ResourcesTool::GetHeadIconEdgeSprite(std::string name) {
  return Load(headIconEdgePath + (name == "0" ? std::string("11001") : name) + kPng);
}
// The quality goes into the file name without clamping, so each value in use needs its own image;
// 3 asks for 3_r.png.
ResourcesTool::SpriteTask ResourcesTool::GetRewardBg(int32_t quality) {
  return Load(rewardBgPath + std::to_string(quality) + "_r.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetEquipmentBg(int32_t quality) {
  return Load(equipmentBgPath + std::to_string(quality) + "_equipBG.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetEquipmentIcon(std::string name) { return Load(equipmentIconPath + name + kPng); }
ResourcesTool::SpriteTask ResourcesTool::GetEquipStars(int32_t quality) {
  // The folder is wrapped in a std::string because two C strings can't be joined with +.
  return Load(std::string(EquipStars) + "xingxing_" + std::to_string(quality) + kPng);
}
ResourcesTool::SpriteTask ResourcesTool::GetGemIcon(std::string name) { return Load(GemIcon + name + kPng); }
ResourcesTool::SpriteTask ResourcesTool::GetItemSprite(int32_t id) {
  return Load(itemIcon + std::to_string(id) + "_item.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetTaskRewardIcon(std::string name) {
  return Load(taskRewardIcon + name + "_task.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetAccountRewardIcon(std::string name) {
  return Load(accountRewardIcon + name + "_Account.png");
}
ResourcesTool::SpriteTask ResourcesTool::GetSignSprite(std::string name) { return Load(signSpritePath + name + "_sign.png"); }
// Ranks 1 to 3 have their own icon and everything from 4 on shares 4_Ranking.png; values below 1
// use the first icon.
ResourcesTool::SpriteTask ResourcesTool::GetRankingIcon(int32_t rank) {
  return Load(rankingSpritePath + std::to_string(std::clamp(rank, 1, 4)) + "_Ranking.png");
}
// Only mark 0 selects the first image; any other value, negative ones included, selects the
// second.
ResourcesTool::SpriteTask ResourcesTool::GetRankRewardSprite(int32_t mark) {
  return Load(std::string(rankingSpritePath) + (mark == 0 ? "icon_baoxiang.png" : "xia_baoxiang_kai.png"));
}
ResourcesTool::SpriteTask ResourcesTool::GetFunctionSprite(std::string icon) { return Load(FunctionSprite + icon + kPng); }
ResourcesTool::SpriteTask ResourcesTool::GetBlackMarketIcon(int32_t itemType) {
  return Load(std::string(BlackMarketIcon) + "BM_" + std::to_string(itemType) + kPng);
}
// Callers tell the two apart by position: youjian_weidu is entry 0 and youjian_yidu entry 1.
ResourcesTool::SpritesTask ResourcesTool::GetMailIconSprites() {
  return LoadInOrder({{std::string(MailIcon) + "youjian_weidu.png"}, {std::string(MailIcon) + "youjian_yidu.png"}});
}
ResourcesTool::SpriteTask ResourcesTool::GetLogicItemBg(bool select) {
  return Load(std::string(LogicTogglePath) + (select ? "fwq_daqu_1.png" : "fwq_daqu.png"));
}
ResourcesTool::SpriteTask ResourcesTool::GetServerStatusSprite(std::string status) {
  // The status is compared as text, so "1" and "2" are green and "3" is red, but "03" or an
  // unknown status is grey.
  const char* file = status == "1" || status == "2" ? "fwq_green.png" : status == "3" ? "fwq_red.png" : "fwq_grey.png";
  return Load(std::string(LogicTogglePath) + file);
}
ResourcesTool::SpriteTask ResourcesTool::GetEquipmentHeroIcon(int32_t heroID) {
  return Load(equipmentHeroPath + std::to_string(heroID) + "_equip.png");
}

ResourcesTool::ObjectTask ResourcesTool::GetMissionItem(std::string name) { return Instantiate(TemplatePath(MissionPath() + name)); }
// A module's template sits in a folder of its own name: "Shop" resolves to UIMod/Shop/Shop plus
// the extension.
ResourcesTool::ObjectTask ResourcesTool::GetUIMod(std::string name) {
  return Instantiate(TemplatePath(modPath() + name + "/" + name));
}
ResourcesTool::ObjectTask ResourcesTool::GetHomelandSelectHeroItem() { return Instantiate(TemplatePath(homelandSelectHeroItem())); }
ResourcesTool::ObjectTask ResourcesTool::GetFriendSystemItem(std::string name) {
  return Instantiate(TemplatePath(ContentFolders::Current().UITemplateFolder + "FriendSystemItems/" + name));
}

// Both parameters are taken by value because parent is still needed after the wait, when a
// caller's temporary may be gone.
ResourcesTool::ObjectTask ResourcesTool::GetRayItem(std::string name, engine::Ref<engine::Transform> parent) {
  ObjectTask make = Instantiate(TemplatePath(RayPath() + name));
  engine::Ref<engine::SceneObject> ray = co_await make;
  // A missing object and a missing LineRenderer both end as a null line, so the single check below
  // covers the two cases.
  engine::Ref<engine::LineRenderer> line = ray ? ray->GetComponent<engine::LineRenderer>() : engine::Ref<engine::LineRenderer>();
  if (!line) throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
  // A pooled ray can still carry the points of its last use.
  line->SetPositionCount(0);
  ray->transform()->SetParent(parent, true);
  co_return ray;
}

}  // namespace Vostrelin
