#pragma once
// The equipment icon: the widget covers its parent while its curve follower carries the picture
// along the curve in flyTime and the child "Item" scales from startSize to endSize; from, to and
// delay are not used. The caller fills Icon and IconBg.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/tool/BeZierLineNew.h"
#include "game/widgets/RewardItem.h"

namespace Vostrelin {

class EquipmentItem : public RecyclingRewardItem {
 public:
  EquipmentItem() : RecyclingRewardItem(RewardItemType::Equipment) {}

  engine::Ref<engine::SceneObject> item;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> IconBg;
  engine::Ref<BrimelFrame::Tool::BeZierLineNew> m_BeZierLine;

  void Init(engine::Vector3 from, engine::Vector3 to, float delay, Callback completeCallback = nullptr) override;

 protected:
  // Finds "Item", "Item/Icon", "Item/IconBg" and "BeZiErLine".
  void Awake() override;
};

// An icon of the maze screens: the base flight with an icon to set, handed straight back to the
// instance pool at the end (it stays visible until the pool moves it).
class MazeGetMediaItem : public RewardItem {
 public:
  // It sets no kind of its own, so it reads as the first one.
  MazeGetMediaItem() : RewardItem(RewardItemType::Coin) {}

  engine::Ref<engine::Image> m_Icon;

  void SetIcon(engine::Ref<engine::Sprite> icon);
  void OnComplete() override;
};

}  // namespace Vostrelin
