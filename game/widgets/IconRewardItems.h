#pragma once
// The reward icons that show a given icon and fly straight to the target: no fly-out, and the
// delay argument has no effect. An icon size other than (1, 1) sizes the widget's rect; (1, 1)
// gives the icon image its sprite's native size.

#include <cstdint>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "game/widgets/RewardItem.h"

namespace Vostrelin {

class IconRewardItem : public RecyclingRewardItem {
 public:
  using RewardItem::Init;

  engine::Ref<engine::Image> icon;

 protected:
  using RecyclingRewardItem::RecyclingRewardItem;

  // Scale startScale, show, a new sequence from `from`: the move to `to` over flyTime joined by the
  // scale to endScale, then OnComplete.
  void IconFlight(engine::Vector3 from, engine::Vector3 to, engine::Vector3 startScale, engine::Vector3 endScale,
                  Callback completeCallback);
  void SetIcon(engine::Ref<engine::Sprite> sprite);
  void ApplyIconSize(engine::Vector2 iconSize);
};

class FunctionItem : public IconRewardItem {
 public:
  using RewardItem::Init;

  FunctionItem() : IconRewardItem(RewardItemType::Function) {}
  void Init(engine::Vector3 from, engine::Vector3 to, float delay, engine::Ref<engine::Sprite> iconSprite,
            engine::Vector3 m_endScale, engine::Vector2 m_iconSize, Callback completeCallback = nullptr);

 protected:
  explicit FunctionItem(RewardItemType kind) : IconRewardItem(kind) {}
};

class FunctionLanguageItem : public FunctionItem {
 public:
  FunctionLanguageItem() : FunctionItem(RewardItemType::FunctionLanguage) {}
};

class FunctionActivityEntranceItem : public IconRewardItem {
 public:
  using RewardItem::Init;

  FunctionActivityEntranceItem() : IconRewardItem(RewardItemType::ActivityEntrance) {}
  void Init(engine::Vector3 from, engine::Vector3 to, float delay, engine::Ref<engine::Sprite> iconSprite,
            engine::Vector3 m_startScale, engine::Vector3 m_endScale, engine::Vector2 m_iconSize,
            Callback completeCallback = nullptr);
};

// The hero icon shows the sprite its image already holds, at its native size; heroid is not used.
// It takes no callback, so it drops one an earlier, killed flight left behind.
class GetHeroItem : public IconRewardItem {
 public:
  using RewardItem::Init;

  GetHeroItem() : IconRewardItem(RewardItemType::Hero) {}
  void Init(engine::Vector3 from, engine::Vector3 to, float delay, int32_t heroid);
};

}  // namespace Vostrelin
