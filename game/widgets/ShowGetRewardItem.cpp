/*
 * Scatters copies of a template, sends them to an end point and times a marker's fade around their
 * flight. Init is the entry: it starts a new use, rebuilds the inherited sequence, shows the
 * marker, spawns the copies and plans a delayed close. Normally the sequence's completion recycles
 * the burst first. OnDisable then clears markers and copies so that the next Init starts from an
 * empty state. The use_ counter links the parts: a planned fade-out acts only if the number it
 * captured is still current.
 */
#include "game/widgets/ShowGetRewardItem.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/tool/SceneObjectExtension.h"
#include "game/widgets/ChildParts.h"
#include "game/widgets/GetRewardItemItem.h"
#include "game/widgets/WidgetTimer.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "support/lang/Random.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using BrimelFrame::Tool::TimeInvoke;
using engine::Ref;
using engine::Vector3;

void ShowGetRewardItem::Awake() {
  if (!BagBgObj) BagBgObj = ChildObject(*transform(), "BagBg");
  if (!activityPointObj) activityPointObj = ChildObject(*transform(), "ActivityPointObj");
  if (!parentTra) {
    if (const Ref<engine::SceneObject> holder = ChildObject(*transform(), "ParentObj")) parentTra = holder->transform();
  }
  if (!PrototypeItem) PrototypeItem = ChildObject(*transform(), kPrototypeItemName);
  // Reported once here; SpawnItems repeats the test and returns, so the burst still runs its
  // sequence and completes without copies.
  if (TemplateUnderCopies()) {
    engine::Log::Error("ShowGetRewardItem: the copy template '" + PrototypeItem->GetName() +
                           "' lies under the copies' parent; the burst spawns no copies",
                       this);
  }
  SceneObjectExtension::Hide(BagBgObj);
  SceneObjectExtension::Hide(activityPointObj);
  SceneObjectExtension::Hide(PrototypeItem);
  bagAlpha_ = 0;
}

bool ShowGetRewardItem::TemplateUnderCopies() const {
  return PrototypeItem && parentTra && PrototypeItem->transform()->IsChildOf(parentTra);
}

void ShowGetRewardItem::Init(Vector3 from, Vector3 endPoint, int32_t IsItemNum, Ref<engine::Sprite> itemSprite,
                             int32_t isShowEndPoint, Callback completeCallback) {
  // A close planned by the previous Init would otherwise hide this new use partway through.
  CancelInvoke("FunCloseSelf");
  ++use_;
  FetchRect();
  Arm(std::move(completeCallback));
  RestartSequence();
  transform()->SetLocalPosition(Vector3::Zero());
  // A move from zero to zero is a wait: it gives the sequence a length of flyTime, so the
  // completion appended after the spawning comes at that time.
  _sequence->Append(tween::LocalMove(transform(), Vector3::Zero(), flyTime));
  // Set after the burst itself was moved to zero; a parent that is a child of the burst would be
  // carried away from the start point by that move.
  if (parentTra) parentTra->SetPosition(from);
  const Ref<engine::SceneObject> marker = isShowEndPoint == 1 ? BagBgObj
                                          : isShowEndPoint == 2 ? activityPointObj
                                                                : Ref<engine::SceneObject>();
  if (marker && !marker->activeSelf()) {
    marker->SetActive(true);
    marker->transform()->SetPosition(endPoint);
    FadeIn();
  }
  SpawnItems(endPoint, IsItemNum, itemSprite);
  AppendCompletion();
  // A fallback 0.3 seconds after the completion is due. A burst that leaves the scene earlier
  // cancels it in OnDisable.
  Invoke("FunCloseSelf", flyTime + 0.3f);
}

void ShowGetRewardItem::SpawnItems(Vector3 endPoint, int32_t IsItemNum, const Ref<engine::Sprite>& itemSprite) {
  if (!PrototypeItem || !parentTra || TemplateUnderCopies()) return;
  // The requested number decides, before it is limited: with the defaults 9 items are drawn at
  // factor 1.6 and 10 at 1.2, so larger heaps use smaller copies.
  const float factor = IsItemNum > 9 ? maxScale : minScale;
  // At least one copy appears, even for 0 or a negative number, and with the default limit a
  // request for 50 gives 30. The inner max keeps the upper bound from falling below 1, which
  // std::clamp does not allow.
  const int32_t count = std::clamp(IsItemNum, 1, std::max(1, m_ItemLargeNum));
  auto& random = support::lang::Random::Shared();
  for (int32_t i = 0; i < count; ++i) {
    const float rx = random.Range(flayMinX, flayMaxX);
    const float ry = random.Range(flayMinY, flayMaxY);
    const Ref<engine::SceneObject> copy = engine::Instantiate(PrototypeItem);
    if (!copy) continue;
    copy->SetActive(true);
    const Ref<engine::Transform> place = copy->transform();
    place->SetParent(parentTra, false);
    place->SetLocalPosition(Vector3::Zero());
    place->SetLocalScale(startSize * factor);
    tween::LocalMove(place, Vector3(rx, ry, 0), moveTime)->SetEase(tween::Ease::Linear);
    tween::Scale(place, endSize * factor, moveTime);
    const Ref<GetRewardItemItem> item = copy->GetComponent<GetRewardItemItem>();
    // A copy without this component still scatters, but is not sent to the end point.
    if (!item) continue;
    item->haveMoveTime = moveTime;
    // Leaves the last bagAlphaTime of the burst to the marker, whose fade-out is planned for the
    // same moment in FadeIn.
    item->flyTime = flyTime - bagAlphaTime;
    item->m_endSize = m_endSize * factor;
    item->m_ShowGetRewardItem = Ref<ShowGetRewardItem>(this);
    const Vector3 world = place->position();
    item->FunStart(Vector3(rx + world.x, ry + world.y, 0), endPoint, itemSprite);
  }
}

void ShowGetRewardItem::FunDisruptedSort() {
  if (!parentTra) return;
  itemList.clear();
  // The children are listed first because SetSiblingIndex reorders them; walking the live order
  // could visit one child twice and miss another.
  for (int32_t i = 0; i < parentTra->childCount(); ++i) itemList.push_back(parentTra->GetChild(i));
  const auto count = static_cast<int32_t>(itemList.size());
  auto& random = support::lang::Random::Shared();
  for (const auto& item : itemList) {
    if (item) item->SetSiblingIndex(random.Range(0, count));
  }
  itemList.clear();
}

void ShowGetRewardItem::FunChangeBagScale() {
  for (const Ref<engine::SceneObject>& marker : {BagBgObj, activityPointObj}) {
    if (!marker) continue;
    const Ref<engine::Transform> place = marker->transform();
    tween::Scale(place, Vector3::One() * bagZoomScale, bagZoomTime);
    const float zoomTime = bagZoomTime;
    // With the defaults the marker swells for 0.1 seconds, the way back starts at 0.2 and ends at
    // 0.3. The callback holds the marker's transform and not the burst, so it does not depend on
    // the burst.
    WidgetTimer::After(
        bagZoomTime * 2,
        TimeInvoke::Callback([place, zoomTime] {
          if (place) tween::Scale(place, Vector3::One(), zoomTime);
        }),
        "ShowGetRewardItem");
  }
}

// The base class completes first, because Recycle gives the burst back for another use.
void ShowGetRewardItem::OnComplete() {
  RewardItem::OnComplete();
  Recycle();
}

void ShowGetRewardItem::FunCloseSelf() {
  if (sceneObject()->activeSelf()) SceneObjectExtension::Hide(sceneObject());
}

void ShowGetRewardItem::FadeIn() {
  FadeTo(0, 1);
  const uint64_t use = use_;
  // The fade-out takes bagAlphaTime and so ends at flyTime: with 1 and 0.3 seconds it runs from
  // 0.7 to 1.0.
  WidgetTimer::After(
      flyTime - bagAlphaTime,
      TimeInvoke::Callback([self = Ref<ShowGetRewardItem>(this), use] {
        ShowGetRewardItem* burst = self.Get();
        if (burst && burst->use_ == use) burst->FadeOut();
      }),
      "ShowGetRewardItem");
}

void ShowGetRewardItem::FadeOut() { FadeTo(1, 0); }

void ShowGetRewardItem::FadeTo(float from, float to) {
  // One tween at a time may write bagAlpha_, so a fade still running is stopped before the value
  // jumps to its new start.
  if (bagTween_) bagTween_->Kill(false);
  bagAlpha_ = from;
  ApplyAlpha();
  bagTween_ = tween::Float(from, to, bagAlphaTime, [self = Ref<ShowGetRewardItem>(this)](float value) {
    if (ShowGetRewardItem* burst = self.Get()) {
      burst->bagAlpha_ = value;
      burst->ApplyAlpha();
    }
  });
  bagTween_->SetEase(tween::Ease::Linear);
  tween::SetTargetRef(*bagTween_, Ref<ShowGetRewardItem>(this));
}

void ShowGetRewardItem::ApplyAlpha() {
  for (const Ref<engine::SceneObject>& marker : {BagBgObj, activityPointObj}) {
    if (!marker) continue;
    if (const Ref<engine::Image> image = marker->GetComponent<engine::Image>()) {
      engine::Color color = image->color();
      color.a = bagAlpha_;
      image->SetColor(color);
    }
  }
}

// Writes the alpha on every update, so a marker alpha set from elsewhere does not last.
void ShowGetRewardItem::Update() { ApplyAlpha(); }

void ShowGetRewardItem::OnBeforeDestroy() {
  RewardItem::OnBeforeDestroy();
  if (bagTween_) bagTween_->Kill(false);
  bagTween_.reset();
}

void ShowGetRewardItem::OnDisable() {
  CancelInvoke("FunCloseSelf");
  // Makes a fade-out that is still waiting in the timer miss its use, since the timer task itself
  // is not cancelled.
  ++use_;
  if (bagTween_) bagTween_->Kill(false);
  bagAlpha_ = 0;
  ApplyAlpha();
  // Init fades in only a marker that is inactive, so the next use depends on both being hidden
  // here.
  SceneObjectExtension::Hide(BagBgObj);
  SceneObjectExtension::Hide(activityPointObj);
  if (!parentTra) return;
  // Runs backwards so that the indexes still to come stay valid if a child leaves the list. The
  // template is spared, as later copies are made from it.
  for (int32_t i = parentTra->childCount() - 1; i >= 0; --i) {
    const Ref<engine::Transform> child = parentTra->GetChild(i);
    if (child && child->sceneObject() != PrototypeItem) engine::Object::Destroy(child->sceneObject());
  }
}

}  // namespace Vostrelin
