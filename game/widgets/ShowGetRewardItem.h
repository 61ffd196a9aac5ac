#pragma once
// The reward burst: 1 to 30 copies of an item sprite scatter around the start point, then fly one
// by one into the end marker (the bag or the activity point), which fades in and bounces as each
// copy lands. The burst completes flyTime after Init and goes back to the instance pool; leaving
// the scene (also into the pool) hides the markers and destroys the copies.
//
// Unlike the first design, a burst handed out again by the pool is not closed by the delayed close
// or the marker fade of its previous use: both belong to one use and end with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/widgets/RewardItem.h"
#include "runtime/tween/Tweener.h"

namespace Vostrelin {

class ShowGetRewardItem : public RewardItem {
 public:
  using RewardItem::Init;

  // The copy template's object name, as the content names it.
  static constexpr const char* kPrototypeItemName = "PrototypeItem";

  ShowGetRewardItem() : RewardItem(RewardItemType::GetReward) {}

  engine::Ref<engine::SceneObject> BagBgObj;
  engine::Ref<engine::SceneObject> activityPointObj;
  engine::Ref<engine::Transform> parentTra;
  // Inactive, and never under parentTra, whose children the burst destroys: such a template is
  // logged when the burst is created, kept, and no copies are spawned.
  engine::Ref<engine::SceneObject> PrototypeItem;
  float moveTime = 0.5f;
  float flayMinX = -400;
  float flayMaxX = 400;
  float flayMinY = -120;
  float flayMaxY = 320;
  float maxScale = 1.2f;
  float minScale = 1.6f;
  int32_t m_ItemLargeNum = 30;
  engine::Vector3 m_endSize{0.6f, 0.6f, 0.6f};
  float bagAlphaTime = 0.3f;
  float bagZoomTime = 0.1f;
  float bagZoomScale = 1.1f;

  // isShowEndPoint: 1 the bag, 2 the activity point, anything else no marker.
  void Init(engine::Vector3 from, engine::Vector3 endPoint, int32_t IsItemNum, engine::Ref<engine::Sprite> itemSprite,
            int32_t isShowEndPoint, Callback completeCallback = nullptr);
  // Moves each copy, in child order, to a random sibling place among the copies.
  void FunDisruptedSort();
  void FunChangeBagScale();
  void OnComplete() override;
  void FunCloseSelf();

  float bagAlpha() const { return bagAlpha_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnBeforeDestroy() override;

 private:
  void SpawnItems(engine::Vector3 endPoint, int32_t IsItemNum, const engine::Ref<engine::Sprite>& itemSprite);
  void FadeIn();
  void FadeOut();
  void FadeTo(float from, float to);
  void ApplyAlpha();
  bool TemplateUnderCopies() const;

  float bagAlpha_ = 0;
  std::shared_ptr<runtime::tween::Tweener<float>> bagTween_;
  // Counts uses (Init, leaving the scene): a marker fade planned in one use skips the next.
  uint64_t use_ = 0;
  std::vector<engine::Ref<engine::Transform>> itemList;
};

}  // namespace Vostrelin
