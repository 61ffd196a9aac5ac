/*
 * Takes one pooled number from placement to release. Awake fills the missing references; each Init
 * then resets scale and alpha, places the number and calls InitAnim, which is empty here and left
 * for a subclass to build the animation. Such an animation must begin with RestartSequence,
 * because AppendMain and the fade joins use the sequence without creating one. The main tween and
 * the clear message both end in EndCallback, where hasrecycle lets the first call through and
 * stops later ones.
 */
#include "battle/ui/BaseDamage.h"

#include <cmath>

#include "battle/ui/AmountText.h"
#include "battle/ui/CanvasPlacement.h"
#include "assets/abframe/ObjectManager.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

void BaseDamage::Awake() {
  if (!canvasGroup) canvasGroup = sceneObject()->GetComponent<engine::CanvasGroup>();
  if (!rectTransform) rectTransform = transform().Cast<engine::RectTransform>();
  if (!circleOutline) circleOutline = sceneObject()->GetComponent<BrimelFrame::UIOutline>();
  if (!canvas) canvas = FindCanvasRect();
  if (!camUI) camUI = FindCamera("CameraUI");
  OnCreate();
}

void BaseDamage::OnCreate() {
  // A text that is already set keeps its font size, so a repeated call cannot scale it twice. For
  // one found here the scaled size loses its fraction: font size 25 with size 1.5 gives 37.
  if (text) return;
  text = sceneObject()->GetComponent<engine::Text>();
  if (text) text->SetFontSize(static_cast<int32_t>(std::trunc(static_cast<float>(text->fontSize()) * size)));
}

void BaseDamage::Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr) {
  RegisterMsg(kClearGameAssets, BrimelFrame::MsgHandler::Bind(this, &BaseDamage::RecycleEndCallback));
  transform()->SetLocalScale(engine::Vector3::One());
  hasrecycle = false;
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  if (tr) {
    // Without a canvas point the number keeps the position it had.
    if (auto local = CanvasPoint(_mainCamera, canvas, camUI, tr->position())) transform()->SetLocalPosition({local->x, local->y, 0});
  }
  if (text) text->SetText(IntegerPartText(attack));
  // An earlier use may have faded the group and the outline to 0, so both alphas are restored
  // before InitAnim starts the next animation.
  if (canvasGroup) canvasGroup->alpha = 1;
  if (circleOutline) {
    engine::Color color = circleOutline->OutlineColor();
    color.a = 1;
    circleOutline->SetOutLineColor(color);
  }
  InitAnim(isRight);
}

void BaseDamage::InitAnim(bool) {}

void BaseDamage::EndCallback() {
  if (hasrecycle) return;
  // Set before the steps below, so a call that arrives while they run returns at once and the
  // object is not released twice.
  hasrecycle = true;
  UnRegisterAll();
  SceneObjectExtension::Hide(sceneObject());
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, false);
}

void BaseDamage::RecycleEndCallback(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) {
  EndCallback();
}

void BaseDamage::ChangeColor(engine::Color color) {
  if (circleOutline) circleOutline->SetOutLineColor(color);
}

runtime::tween::Sequence& BaseDamage::RestartSequence() {
  if (sequence) sequence->Kill(false);
  sequence = runtime::tween::NewSequence();
  return *sequence;
}

void BaseDamage::AppendMain(const std::shared_ptr<runtime::tween::Tween>& tween) {
  engine::Ref<BaseDamage> self(this);
  tween->SetEase(easeType).OnComplete([self] {
    if (self) self->EndCallback();
  });
  sequence->Append(tween);
}

void BaseDamage::JoinTextFade(float seconds) {
  if (!isFadeOut) return;
  if (text) sequence->Join(runtime::tween::Fade(engine::Ref<engine::Graphic>(text), 0, seconds));
  JoinOutlineFade(seconds * 0.5f);
}

void BaseDamage::JoinGroupFade(float seconds) {
  if (!isFadeOut) return;
  if (canvasGroup) sequence->Join(runtime::tween::Fade(canvasGroup, 0, seconds));
  JoinOutlineFade(seconds * 0.5f);
}

void BaseDamage::JoinOutlineFade(float seconds) {
  if (!circleOutline) return;
  engine::Ref<BrimelFrame::UIOutline> outline = circleOutline;
  engine::Ref<BaseDamage> self(this);
  // The colour is read again at each step and only its alpha is replaced, so a change of its other
  // channels during the fade is kept.
  auto fade = runtime::tween::To<float>([outline] { return outline->OutlineColor().a; },
                                        [self, outline](float alpha) {
                                          engine::Color color = outline->OutlineColor();
                                          color.a = alpha;
                                          if (self) self->ChangeColor(color);
                                        },
                                        0.0f, seconds);
  runtime::tween::SetTargetRef(*fade, outline);
  sequence->Join(fade);
}

}  // namespace Vostrelin
