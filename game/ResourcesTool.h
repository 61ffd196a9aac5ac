#pragma once
// The one place that turns ids and names of the game tables and the server into the project paths
// of UI art, then loads the sprite through the resource cache or instantiates the UI template
// through the instance pool. It keeps nothing: references and pooling belong to the asset store,
// and releasing them is the caller's business. Names from server data only ever become catalogue
// keys (the store resolves a path by its CRC), never file paths.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

class ResourcesTool {
 public:
  using SpriteRef = engine::Ref<engine::Sprite>;
  using SpriteTask = engine::tasks::Task<SpriteRef>;
  using SpritesTask = engine::tasks::Task<std::vector<SpriteRef>>;
  using ObjectTask = engine::tasks::Task<engine::Ref<engine::SceneObject>>;

  static constexpr const char* grailPath = "Assets/Texture/UILoadSprites/Grail/GrailSprites/";
  static constexpr const char* grailBackGroundPath = "Assets/Texture/UILoadSprites/Grail/BackGround/";
  static constexpr const char* grailTitlePath = "Assets/Texture/UILoadSprites/Grail/Title/";
  static constexpr const char* grailSkillPath = "Assets/Texture/UILoadSprites/Grail/GrailSkill/";
  static constexpr const char* giftPath = "Assets/Texture/UILoadSprites/Grail/GiftSprites/";
  static constexpr const char* heroPath = "Assets/Texture/UILoadSprites/Hero/";
  static constexpr const char* equipmentHeroPath = "Assets/Texture/UILoadSprites/EquipHeroIcon/";
  static constexpr const char* taskRewardIcon = "Assets/Texture/UILoadSprites/TaskRewardIcon/";
  static constexpr const char* accountRewardIcon = "Assets/Texture/UILoadSprites/AccountRewardBg/";
  static constexpr const char* itemIcon = "Assets/Texture/UILoadSprites/itemIcon/";
  static constexpr const char* headIconPath = "Assets/Texture/UILoadSprites/HeadIcon/";
  static constexpr const char* headIconEdgePath = "Assets/Texture/UILoadSprites/HeadIconEdge/";
  static constexpr const char* equipmentBgPath = "Assets/Texture/UILoadSprites/EquipBg/";
  static constexpr const char* equipmentIconPath = "Assets/Texture/UILoadSprites/EquipIcon/";
  static constexpr const char* heroSkillIconPath = "Assets/Texture/UILoadSprites/HeroSkillIcon/";
  static constexpr const char* signSpritePath = "Assets/Texture/UILoadSprites/SignSprite/";
  static constexpr const char* rankingSpritePath = "Assets/Texture/UILoadSprites/RankingSprite/";
  static constexpr const char* rewardBgPath = "Assets/Texture/UILoadSprites/RewardBg/";
  static constexpr const char* heroRareBGPath = "Assets/Texture/UILoadSprites/HeroRareSprite/";
  static constexpr const char* heroClassPath = "Assets/Texture/UILoadSprites/HeroClassSprite/";
  static constexpr const char* EquipStars = "Assets/Texture/UILoadSprites/EquipStars/";
  static constexpr const char* FunctionSprite = "Assets/Texture/UILoadSprites/FunctionSprite/";
  static constexpr const char* BlackMarketIcon = "Assets/Texture/UILoadSprites/BlackMarketIcon/";
  static constexpr const char* GemIcon = "Assets/Texture/UILoadSprites/GemIcon/";
  static constexpr const char* MailIcon = "Assets/Texture/UILoadSprites/MailPanel/";
  static constexpr const char* LogicTogglePath = "Assets/Texture/UILoadSprites/ServerSelectPanel/";
  // The template folders follow the content's settings (ContentFolders).
  static std::string chapterPath();
  static std::string modPath();
  static std::string homelandSelectHeroItem();
  static std::string MissionPath();
  static std::string RayPath();

  static constexpr const char* kNoArtForRewardType = "未设置该类型的 背景和icon";

  // Sprite lookups: one reference each; several sprites load one after another in array order.
  static SpriteTask GetGrailSprites(std::string id);
  static SpriteTask GetGrailSpriteIcon(std::string id);
  static SpriteTask GetEquipGrailSpriteIcon(std::string id);
  static SpriteTask GetGrailTitleSprite(std::string id);
  static SpriteTask GetGiftSprite(std::string name, bool isSmall);
  static SpritesTask GetGiftBackGround(int32_t isBig);
  static SpritesTask GetGrailSkillSprites(std::string id);
  static SpriteTask GetHeroSprite(std::string name, int32_t size);
  static SpriteTask GetHeroSkillSprites(std::string name);
  static SpriteTask HeroRareBg(int32_t rank);
  static SpritesTask GetHeroClassSprite(std::string className);
  static SpriteTask GetHeadIconSprite(std::string name);
  static SpriteTask GetHeadIconEdgeSprite(std::string name);
  static SpriteTask GetRewardBg(int32_t quality);
  static SpriteTask GetEquipmentBg(int32_t quality);
  static SpriteTask GetEquipmentIcon(std::string name);
  static SpriteTask GetEquipStars(int32_t quality);
  static SpriteTask GetGemIcon(std::string name);
  static SpriteTask GetItemSprite(int32_t id);
  static SpriteTask GetTaskRewardIcon(std::string name);
  static SpriteTask GetAccountRewardIcon(std::string name);
  static SpriteTask GetSignSprite(std::string name);
  static SpriteTask GetRankingIcon(int32_t rank);
  static SpriteTask GetRankRewardSprite(int32_t mark);
  static SpriteTask GetFunctionSprite(std::string icon);
  static SpriteTask GetBlackMarketIcon(int32_t itemType);
  static SpritesTask GetMailIconSprites();
  static SpriteTask GetLogicItemBg(bool select);
  static SpriteTask GetServerStatusSprite(std::string status);
  static SpriteTask GetEquipmentHeroIcon(int32_t heroID);
  // [background, icon]; the icon loads first. Reward types 1..4 and 5..9, 12, 14 read the quality
  // row (KeyNotFoundError when it is missing); 10, 11 and 100 log kNoArtForRewardType; any other
  // type yields two empty entries. gemId has no effect.
  static SpritesTask GetQualityAndIconSprite(int32_t rewardType, bool isaccountbg = true, int32_t gemId = 0);

  // Template lookups: a new or pooled scene object, handed back to the pool by the caller.
  // GetChapterSprite fails with ArgumentOutOfRangeError when the chapter has no level.
  static ObjectTask GetChapterSprite(int32_t chapter);
  static ObjectTask GetMissionItem(std::string name);
  static ObjectTask GetUIMod(std::string name);
  static ObjectTask GetHomelandSelectHeroItem();
  static ObjectTask GetFriendSystemItem(std::string name);
  // The ray's line starts with no points and is placed under parent, keeping its world placement.
  static ObjectTask GetRayItem(std::string name, engine::Ref<engine::Transform> parent);

  // A text of decimal digits in Chinese numerals ("101" gives "一百零一"). More than 16 digits
  // raise ArgumentOutOfRangeError, a character that is no digit FormatError.
  static std::string NumToChinese(std::string_view x);
  static int64_t CalculateAllAtk() { return 0; }

  ResourcesTool() = delete;
};

}  // namespace Vostrelin
