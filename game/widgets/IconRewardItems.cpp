/*
 * Gives the icon kinds one shared flight, IconFlight, around which each Init sets the sprite and
 * the size. The kinds differ in where the scales come from: FunctionItem starts at the tuned
 * startSize and ends at the caller's scale, FunctionActivityEntranceItem takes both from the
 * caller, and GetHeroItem uses the two tuned sizes.
 */
#include "game/widgets/IconRewardItems.h"

#include <utility>

#include "runtime/tween/TransformTweens.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

void IconRewardItem::IconFlight(Vector3 from, Vector3 to, Vector3 startScale, Vector3 endScale,
                                Callback completeCallback) {
  transform()->SetLocalScale(startScale);
  Arm(std::move(completeCallback));
  RestartSequence();
  transform()->SetPosition(from);
  // Move and scale share flyTime and run side by side, so the completion appended next comes after
  // both.
  _sequence->Append(tween::Move(transform(), to, flyTime)).Join(tween::Scale(transform(), endScale, flyTime));
  AppendCompletion();
}

void IconRewardItem::SetIcon(Ref<engine::Sprite> sprite) {
  // ApplyIconSize needs the rect fetched here and does nothing for a custom size without it, so
  // SetIcon has to come first.
  FetchRect();
  if (icon) icon->SetSprite(std::move(sprite));
}

void IconRewardItem::ApplyIconSize(Vector2 iconSize) {
  // (1, 1) acts as a marker, not a size: (120, 80) makes the rect 120 wide and 80 high, while (1,
  // 1) leaves the rect to the sprite's native size.
  if (iconSize != Vector2::One()) {
    if (!rectTransform) return;
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, iconSize.x);
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, iconSize.y);
  } else if (icon) {
    icon->SetNativeSize();
  }
}

void FunctionItem::Init(Vector3 from, Vector3 to, float, Ref<engine::Sprite> iconSprite, Vector3 m_endScale,
                        Vector2 m_iconSize, Callback completeCallback) {
  SetIcon(std::move(iconSprite));
  IconFlight(from, to, startSize, m_endScale, std::move(completeCallback));
  ApplyIconSize(m_iconSize);
}

void FunctionActivityEntranceItem::Init(Vector3 from, Vector3 to, float, Ref<engine::Sprite> iconSprite,
                                        Vector3 m_startScale, Vector3 m_endScale, Vector2 m_iconSize,
                                        Callback completeCallback) {
  SetIcon(std::move(iconSprite));
  IconFlight(from, to, m_startScale, m_endScale, std::move(completeCallback));
  ApplyIconSize(m_iconSize);
}

void GetHeroItem::Init(Vector3 from, Vector3 to, float, int32_t) {
  FetchRect();
  if (icon) icon->SetNativeSize();
  IconFlight(from, to, startSize, endSize, nullptr);
}

}  // namespace Vostrelin
