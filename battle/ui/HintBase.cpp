/*
 * Places a hint over its target and runs its rise. Awake caches the components, the canvas and the
 * UI camera that Init relies on. Init turns the target's world position into a canvas point and
 * calls InitAnim, whose rise ends in EndCallback and so hands the hint back to GameHintFactory.
 */
#include "battle/ui/HintBase.h"

#include "battle/ui/CanvasPlacement.h"
#include "battle/ui/GameHintFactory.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

void HintBase::Awake() {
  canvasGroup = sceneObject()->GetComponent<engine::CanvasGroup>();
  rectTransform = transform().Cast<engine::RectTransform>();
  canvas = FindCanvasRect();
  camUI = FindCamera("CameraUI");
}

void HintBase::OnCreate() { transform()->SetLocalScale(engine::Vector3::One()); }

void HintBase::Init(const engine::Ref<engine::Transform>& tr) {
  if (!mainCamera_) mainCamera_ = engine::Camera::main();
  if (tr) {
    // Without a target or a canvas point the hint stays where it is and still animates.
    if (auto local = CanvasPoint(mainCamera_, canvas, camUI, tr->position())) {
      transform()->SetLocalPosition({local->x, local->y, 0});
    }
  }
  // A re-used hint may have faded to 0 last time, so it is made opaque again.
  if (canvasGroup) canvasGroup->alpha = 1;
  InitAnim();
}

void HintBase::InitAnim() {
  // A re-used hint drops what is left of its previous rise.
  if (sequence_) sequence_->Kill(false);
  sequence_ = runtime::tween::NewSequence();
  // The goal is relative to the current position, so placement must come first: from y 100 with
  // moveY 60 it is 160.
  auto rise = runtime::tween::Move(transform(), transform()->position() + engine::Vector3::Up() * moveY, time, false);
  engine::Ref<HintBase> self(this);
  rise->SetEase(easeType).OnComplete([self] {
    if (self) self->EndCallback();
  });
  sequence_->Append(rise);
  if (isFadeOut && canvasGroup) sequence_->Join(runtime::tween::Fade(canvasGroup, 0, time));
}

void HintBase::EndCallback() { GameHintFactory::RecycleDamage(engine::Ref<HintBase>(this)); }

}  // namespace Vostrelin
