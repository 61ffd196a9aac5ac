/*
 * Drives four small screen widgets that share no state: two act when called, one on activation and
 * one on each update.
 */
#include "game/widgets/SelectionWidgets.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/TransformTweens.h"

void UpgradeEffect::Play() {
  if (anim) anim->Play(stateName);
  if (particleSystem) {
    particleSystem->Play();
  } else {
    engine::Log::Warning("UpgradeEffect: '" + GetName() + "' has no particle system", this);
  }
}

namespace Vostrelin {

void SelectIcon::OnEnable() {
  const engine::Ref<engine::Transform> self = transform();
  if (!restScale_) restScale_ = self->localScale();
  // The old pop has to stop first, or two tweens would write the scale at once. The pointer is
  // weak, so a pop that no longer exists is skipped. A rest scale of 1 starts at 1.2 and is back
  // at 1 after 0.2 seconds.
  if (auto previous = pop_.lock()) previous->Kill();
  self->SetLocalScale(*restScale_ * kPopFactor);
  pop_ = runtime::tween::Scale(self, *restScale_, kPopSeconds);
}

void AllSelect::SetStatus(int32_t value) {
  status = value;
  switch (value) {
    case 0:
      SceneObjectExtension::Hide(tick);
      SceneObjectExtension::Hide(mark);
      break;
    case 1:
      SceneObjectExtension::Hide(tick);
      SceneObjectExtension::Show(mark);
      break;
    case 2:
      SceneObjectExtension::Show(tick);
      SceneObjectExtension::Hide(mark);
      break;
    default:
      break;
  }
}

void SkillTips::Update() {
  bool pressed = engine::Input::GetMouseButtonDown(0);
  // Touches are checked beside the mouse button, and one finger in its Began phase is enough; a
  // finger held down does not count.
  for (const engine::Touch& touch : engine::Input::touches()) pressed = pressed || touch.phase == engine::TouchPhase::Began;
  if (pressed && !showThisUpdate_) sceneObject()->SetActive(false);
  showThisUpdate_ = false;
}

}  // namespace Vostrelin
