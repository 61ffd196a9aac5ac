/*
 * Sprite and template lookups that first need a row from ConfigLoader to know which art to load.
 * Both coroutines read the table before they request anything, so a missing row or an empty
 * chapter fails before a load begins.
 */
#include <optional>
#include <string>
#include <vector>

#include "assets/abframe/ObjectManager.h"
#include "framework/MyDebuger.h"
#include "game/ConfigLoader.h"
#include "game/ContentFolders.h"
#include "game/ResourcesTool.h"
#include "support/lang/Exceptions.h"

namespace Vostrelin {

namespace {

// The reward types whose icon is a task-reward icon, an item icon, or that have no art yet.
bool HasTaskRewardIcon(int32_t type) { return type >= 1 && type <= 4; }
// Type 13 is in none of the three groups, so it neither loads nor logs anything.
bool HasItemIcon(int32_t type) { return (type >= 5 && type <= 9) || type == 12 || type == 14; }
bool HasNoArt(int32_t type) { return type == 10 || type == 11 || type == 100; }

}  // namespace

ResourcesTool::SpritesTask ResourcesTool::GetQualityAndIconSprite(int32_t rewardType, bool isaccountbg, int32_t) {
  std::vector<SpriteRef> sprites(2);
  // Stays unset unless a row was read, which is what skips the background step for types without
  // art.
  std::optional<int32_t> quality;
  if (HasTaskRewardIcon(rewardType) || HasItemIcon(rewardType)) {
    quality = ConfigLoader::Instance()->ItemQualityInfo().at(rewardType).quality;
    SpriteTask icon = HasTaskRewardIcon(rewardType) ? GetTaskRewardIcon(std::to_string(rewardType))
                                                     : GetItemSprite(rewardType);
    sprites[1] = co_await icon;
  } else if (HasNoArt(rewardType)) {
    MyDebuger::LogError(kNoArtForRewardType);
  }
  if (quality) {
    // The icon is named after the reward type and the background after the quality: type 2 with
    // quality 4 loads 2_task.png, then 4_Account.png, or 4_r.png when isaccountbg is false.
    SpriteTask background = isaccountbg ? GetAccountRewardIcon(std::to_string(*quality)) : GetRewardBg(*quality);
    sprites[0] = co_await background;
  }
  co_return sprites;
}

ResourcesTool::ObjectTask ResourcesTool::GetChapterSprite(int32_t chapter) {
  const std::vector<LevelModel> levels = ConfigLoader::Instance()->GetLevelListByCapter(chapter);
  if (levels.empty()) {
    throw support::lang::ArgumentOutOfRangeError(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
  }
  // The chapter's first level alone decides the image.
  const std::string path =
      chapterPath() + levels.front().ChapterIcon.value_or("") + ContentFolders::Current().TemplateExtension;
  ObjectTask make = BrimelFrame::ABFrame::ObjectManager::Instance()->InstantiateObject(path, true, true);
  co_return co_await make;
}

}  // namespace Vostrelin
