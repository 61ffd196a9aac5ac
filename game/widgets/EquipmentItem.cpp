/*
 * Plays an equipment reward as a scale tween beside a running line, both lasting flyTime, with the
 * completion appended behind the tween. The media item below adds an icon setter and its own way
 * of being released.
 */
#include "game/widgets/EquipmentItem.h"

#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "game/widgets/ChildParts.h"
#include "runtime/tween/TransformTweens.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using engine::Ref;
using engine::Vector2;

void EquipmentItem::Awake() {
  item = ChildObject(*transform(), "Item");
  Icon = ChildComponent<engine::Image>(*transform(), "Item/Icon");
  IconBg = ChildComponent<engine::Image>(*transform(), "Item/IconBg");
  m_BeZierLine = ChildComponent<BrimelFrame::Tool::BeZierLineNew>(*transform(), "BeZiErLine");
}

// The two positions and the duration passed in are ignored; flyTime sets the timing.
void EquipmentItem::Init(engine::Vector3, engine::Vector3, float, Callback completeCallback) {
  FetchRect();
  if (rectTransform) {
    // Anchors from zero to one with zero offsets stretch the rectangle over its whole parent.
    rectTransform->SetAnchorMin(Vector2::Zero());
    rectTransform->SetAnchorMax(Vector2::One());
    rectTransform->SetOffsetMin(Vector2::Zero());
    rectTransform->SetOffsetMax(Vector2::Zero());
  }
  transform()->SetLocalPosition(engine::Vector3::Zero());
  if (m_BeZierLine) {
    m_BeZierLine->m_UseTimeCtr = true;
    m_BeZierLine->m_during = flyTime;
    m_BeZierLine->StartLineRun();
  }
  if (item) item->transform()->SetLocalScale(startSize);
  Arm(std::move(completeCallback));
  RestartSequence();
  if (item) _sequence->Append(tween::Scale(item->transform(), endSize, flyTime));
  else _sequence->AppendInterval(flyTime);
  AppendCompletion();
}

void MazeGetMediaItem::SetIcon(Ref<engine::Sprite> icon) {
  if (m_Icon) m_Icon->SetSprite(std::move(icon));
}

void MazeGetMediaItem::OnComplete() {
  RewardItem::OnComplete();
  // Comes last, as it gives away the object that this method runs on.
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, true);
}

}  // namespace Vostrelin
