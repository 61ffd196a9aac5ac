/*
 * Moves a reward image through a few weakening jumps by its own integration, not with a physics
 * body, and then shows and fades a count label. Show fills in the content and activates the
 * object; activation resets the motion and launches it. Update moves the item and hands each
 * landing to Bounce, which either launches again or, after the last one, starts the label. From
 * there two timer calls take over: one fades the popup, the other hides it and reports completion.
 */
#include "game/widgets/SellBoxLikeRewardItem.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "framework/tool/SceneObjectExtension.h"
#include "game/widgets/ChildParts.h"
#include "game/widgets/WidgetTimer.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"
#include "support/lang/Random.h"
#include "support/lang/ToText.h"

namespace tween = runtime::tween;
using BrimelFrame::Tool::TimeInvoke;
using engine::Ref;
using engine::Vector3;

namespace {

void ShowLabelObject(const Ref<engine::Text>& label, bool shown) {
  if (label) label->sceneObject()->SetActive(shown);
}

}  // namespace

void SellBoxLikeRewardItem::Awake() {
  if (!PrototypeItem_Img) PrototypeItem_Img = sceneObject()->GetComponent<engine::Image>();
  if (!mtext) mtext = Vostrelin::ChildComponent<engine::Text>(*transform(), "Text");
}

void SellBoxLikeRewardItem::OnEnable() {
  // Bounce shrinks the working force, so each activation starts again from the tuned one. With
  // force 80, multiplier 0.5 and 3 bounces the jumps start at 80, 40 and 20, and the third landing
  // shows the label.
  mlaunchForce = launchForce;
  if (imageTransform) imageTransform->SetLocalPosition(Vector3::Zero());
  bounceCount_ = 0;
  ShowLabelObject(mtext, false);
  // The speed scales time, not distance: it multiplies the frame time in Update, so a higher value
  // plays the same arc faster. At speed 5, a frame of 0.02 seconds advances the motion by 0.1.
  speed_ = support::lang::Random::Shared().Range(minSpeed, maxSpeed);
  imageTransform = transform();
  launchPosition = imageTransform->localPosition();
  launchDirection = imageTransform->up();
  Launch();
}

// The jump leans by up to `angle` degrees either way about the screen normal.
void SellBoxLikeRewardItem::Launch() {
  const float tilt = support::lang::Random::Shared().Range(-angle, angle);
  const Vector3 direction = engine::Quaternion::AngleAxis(tilt, Vector3::Forward()) * launchDirection;
  velocity = direction * mlaunchForce;
  isCanUpDate = true;
}

void SellBoxLikeRewardItem::Update() {
  // This stands before the early return because the outline fades after the last bounce, when the
  // motion has already stopped.
  if (isHideText && uIOutline) {
    uIOutline->SetOutLineColor(engine::Color(outlineColor.r, outlineColor.g, outlineColor.b, score_));
  }
  if (!isCanUpDate || bounceCount_ >= maxBounces || !imageTransform) return;
  const float step = engine::Time::deltaTime() * speed_;
  velocity += engine::Physics::gravity() * step;
  imageTransform->SetLocalPosition(imageTransform->localPosition() + velocity * step);
  // A landing counts only after the item has been at or above the ground since the last bounce.
  // Bounce puts it at y 0, so with a ground at y 10 the next jump starts below ground, and without
  // the flag it would bounce again at once.
  if (imageTransform->localPosition().y < GroundHeight()) {
    if (isCanFanTan) Bounce();
  } else {
    isCanFanTan = true;
  }
}

// Compares like with like: the item and its sibling are both measured in their parent's space.
// Without a parent or a "Ground" sibling the ground is at 0.
float SellBoxLikeRewardItem::GroundHeight() const {
  const Ref<engine::Transform> parent = transform()->parent();
  const Ref<engine::Transform> ground = parent ? parent->Find("Ground") : Ref<engine::Transform>();
  return ground ? ground->localPosition().y : 0.0f;
}

void SellBoxLikeRewardItem::Bounce() {
  isCanUpDate = false;
  isCanFanTan = false;
  ShowLabelObject(mtext, false);
  Vector3 place = imageTransform->localPosition();
  place.y = 0;
  imageTransform->SetLocalPosition(place);
  launchDirection = imageTransform->up();
  mlaunchForce *= bounceMultiplier;
  ++bounceCount_;
  if (bounceCount_ >= maxBounces) {
    ShowLabel();
  } else {
    Launch();
  }
}

// Both timers count from this moment, which is why the second adds up all three times: with the
// defaults the fade starts after 1 second and the popup finishes after 1.4. Each callback checks
// that the popup still exists.
void SellBoxLikeRewardItem::ShowLabel() {
  ShowLabelObject(mtext, true);
  isCanUpDate = false;
  if (mtext) tween::LocalMove(mtext->transform(), Vector3(0, 200, 0), ShowTime);
  const Ref<SellBoxLikeRewardItem> self(this);
  Vostrelin::WidgetTimer::After(ShowTime, TimeInvoke::Callback([self] {
                       if (SellBoxLikeRewardItem* popup = self.Get()) popup->FadeAway();
                     }),
                     "SellBoxLikeRewardItem");
  Vostrelin::WidgetTimer::After(ShowTime + colorTime + hideTime, TimeInvoke::Callback([self] {
                       if (SellBoxLikeRewardItem* popup = self.Get()) popup->Finish();
                     }),
                     "SellBoxLikeRewardItem");
}

void SellBoxLikeRewardItem::FadeAway() {
  if (mtext) tween::Fade(Ref<engine::Graphic>(mtext), 0, colorTime);
  if (PrototypeItem_Img) tween::Fade(Ref<engine::Graphic>(PrototypeItem_Img), 0, colorTime);
  // The outline has no fade tween of its own: the tween below only changes score_, and Update
  // writes it as the outline's alpha while this flag is set.
  isHideText = true;
  auto fade = tween::Float(1, 0, colorTime, [self = Ref<SellBoxLikeRewardItem>(this)](float value) {
    if (SellBoxLikeRewardItem* popup = self.Get()) popup->score_ = value;
  });
  tween::SetTargetRef(*fade, Ref<SellBoxLikeRewardItem>(this));
}

void SellBoxLikeRewardItem::Finish() {
  isHideText = false;
  // The object is hidden before the callback runs, so the caller finds the popup already closed.
  SceneObjectExtension::Hide(sceneObject());
  if (completeCallback_) completeCallback_();
}

void SellBoxLikeRewardItem::Show(int32_t num, int32_t itemID, Ref<engine::Sprite> sprite, Callback completeCallback) {
  // Ends what is left of an earlier fade before the object becomes active, so that Update does not
  // write a faded outline over the new colours.
  score_ = 1;
  isHideText = false;
  SceneObjectExtension::Show(sceneObject());
  completeCallback_ = std::move(completeCallback);
  if (PrototypeItem_Img) PrototypeItem_Img->SetSprite(std::move(sprite));
  transform()->SetLocalScale(startSize);
  ShowLabelObject(mtext, false);
  const bool experience = itemID == kExperienceItemId;
  if (mtext) {
    mtext->SetText("+" + support::lang::ToText(num));
    mtext->transform()->SetLocalPosition(Vector3::Zero());
    mtext->SetColor(experience ? color_exp : color_coin);
  }
  outlineColor = experience ? colorOutline_exp : colorOutline_coin;
  // The last fade left label and image at alpha 0. This must follow SetColor, and it makes the
  // label opaque whatever alpha its tuned colour has.
  SetAlpha(mtext, 1);
  SetAlpha(PrototypeItem_Img, 1);
  if (uIOutline) uIOutline->SetOutLineColor(outlineColor);
}

void SellBoxLikeRewardItem::SetAlpha(const Ref<engine::Graphic>& graphic, float alpha) const {
  if (!graphic) return;
  engine::Color color = graphic->color();
  color.a = alpha;
  graphic->SetColor(color);
}
