/*
 * Starts the tweens that open and close panels, pairing a scale tween in some operations with a
 * canvas group fade. The "root" variants look the child up first and return early without it; the
 * others animate the panel's own transform. Completion work hangs on the scale tween: when a panel
 * closes it runs the caller's callback, restores what was animated and hides the panel, in that
 * order, so the panel can be opened again. DaLangAnim stands apart: it loops one sequence on a
 * transform after killing the tweens already there.
 */
#include "ui/anim/AnimHelper.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/tween/UiTweens.h"

namespace tween = runtime::tween;
using engine::CanvasGroup;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kInAlpha = 0.3f;
constexpr float kInScale = 0.5f;
constexpr float kOutScale = 0.5f;
constexpr float kElasticFrom = 0.3f;
const Vector3 kFolded(1, 0, 1);

// The panel's "root" child; an error and empty when it has none.
Ref<Transform> RootOf(const Ref<SceneObject>& panel, const char* operation) {
  Ref<Transform> root = panel->transform()->Find("root");
  if (!root) {
    MyDebuger::LogError(std::string("AnimHelper.") + operation + ": panel '" + panel->GetName() +
                        "' has no child named \"root\"; nothing is animated");
  }
  return root;
}

// The target is tested because completion handlers call this after the caller's callback, which
// may have destroyed it.
void SetScale(const Ref<Transform>& target, float scale) {
  if (target) target->SetLocalScale(Vector3(scale, scale, scale));
}

// The canvas group a fade of this object tweens, added at the first fade.
Ref<CanvasGroup> GroupOf(const Ref<Transform>& target) { return target->sceneObject()->GetOrAddComponent<CanvasGroup>(); }

// Shows the group at 0.3 alpha, then fades it to 1.
void FadeIn(const Ref<Transform>& target, float time, bool unscaled) {
  Ref<CanvasGroup> group = GroupOf(target);
  // Written before the tween starts, so the fade begins at 0.3 whatever alpha an earlier animation
  // left behind.
  group->alpha = kInAlpha;
  tween::Fade(group, 1, time)->SetUnscaledTime(unscaled);
}

void Run(const AnimHelper::Callback& callback) {
  if (callback) callback();
}

}  // namespace

void AnimHelper::PanelInAnim(float time, const Ref<SceneObject>& panel, Callback InFinish) {
  Ref<Transform> root = RootOf(panel, "PanelInAnim");
  if (!root) return;
  FadeIn(root, time, false);
  SetScale(root, kInScale);
  tween::Scale(root, 1, time)->OnComplete([root, InFinish = std::move(InFinish)] {
    Run(InFinish);
    SetScale(root, 1);
  });
}

void AnimHelper::PanelInAnimNoRoot(float time, const Ref<SceneObject>& panel, Callback InFinish) {
  SceneObjectExtension::Show(panel);
  const Ref<Transform>& own = panel->transform();
  // From() below turns the tween round: the 0.5 given becomes the start and the scale held now
  // becomes the end. Setting 1 first therefore fixes the end; a panel left at 0.5 would otherwise
  // tween from 0.5 to 0.5.
  SetScale(own, 1);
  FadeIn(own, time, true);
  auto scale = tween::Scale(own, kInScale, time);
  scale->From();
  scale->SetUnscaledTime().OnComplete(std::move(InFinish));
}

void AnimHelper::PanelOutAnim(float time, const Ref<SceneObject>& panel, Callback OutFinish) {
  Ref<Transform> root = RootOf(panel, "PanelOutAnim");
  if (!root) return;
  PanelOutAnim(time, panel, root, std::move(OutFinish));
}

void AnimHelper::PanelOutAnim(float time, const Ref<SceneObject>& panel, const Ref<Transform>& root,
                              Callback OutFinish) {
  Ref<CanvasGroup> group = GroupOf(root);
  // Fade and scale are separate tweens of equal length, and only the scale tween carries the
  // completion work.
  tween::Fade(group, 0, time)->SetUnscaledTime();
  tween::Scale(root, kOutScale, time)
      ->SetUnscaledTime()
      .OnComplete([panel, root, group, OutFinish = std::move(OutFinish)] {
        // The callback runs while the panel is still active and shrunken. Scale and alpha go back
        // before Hide, so the next opening does not inherit 0.5 and 0.
        Run(OutFinish);
        SetScale(root, 1);
        if (group) group->alpha = 1;
        SceneObjectExtension::Hide(panel);
      });
}

void AnimHelper::PanelOutNotRootAnim(float time, const Ref<SceneObject>& panel, Callback OutFinish) {
  // Passing the panel's own transform as the root shrinks and fades the whole panel, background
  // included.
  PanelOutAnim(time, panel, panel->transform(), std::move(OutFinish));
}

void AnimHelper::PanelInAnimHorizontal(float time, const Ref<SceneObject>& panel) {
  Ref<Transform> root = RootOf(panel, "PanelInAnimHorizontal");
  if (!root) return;
  // As in PanelInAnimNoRoot, this sets the end of a From tween: the height grows from 0 to 1 while
  // x and z stay at 1.
  SetScale(root, 1);
  tween::Scale(root, kFolded, time)->From();
}

void AnimHelper::PanelInAnimElastic(float time, const Ref<SceneObject>& panel) {
  Ref<Transform> root = RootOf(panel, "PanelInAnimElastic");
  if (!root) return;
  SetScale(root, kElasticFrom);
  tween::Scale(root, 1, time)->SetEase(tween::Ease::OutBack);
}

void AnimHelper::PanelOutAnimHorizontal(float time, const Ref<SceneObject>& panel, Callback OutFinish) {
  Ref<Transform> root = RootOf(panel, "PanelOutAnimHorizontal");
  if (!root) return;
  // No fade runs here, so scale is the only thing to restore before hiding.
  tween::Scale(root, kFolded, time)->OnComplete([panel, root, OutFinish = std::move(OutFinish)] {
    Run(OutFinish);
    SetScale(root, 1);
    SceneObjectExtension::Hide(panel);
  });
}

// A shake of 0.5 s gives 0.5 / 0.06 = 8.33, so 8 swings; one shorter than 0.06 s gives 0.
int32_t AnimHelper::ShakeVibrato(float shakeTimes) { return engine::Mathf::FloorToInt(shakeTimes / 0.06f); }

void AnimHelper::DaLangAnim(const Ref<Transform>& tr, float scaleTime, float scaleFactor, float shakeTimes,
                            int32_t times, Callback OnFinish) {
  tween::Kill(tr);
  const Vector3 restScale = tr->localScale();
  const Vector3 punch = tr->localEulerAngles() - Vector3(0, 0, 10);
  auto sequence = tween::NewSequence();
  // The steps run one after another, so a loop lasts twice scaleTime plus shakeTimes: 0.1 and 0.3
  // make 0.5 s. The first target is absolute, not a multiple of the current scale: a scaleFactor
  // of 0.2 scales to 1.2.
  sequence->Append(tween::Scale(tr, scaleFactor + 1, scaleTime))
      .Append(tween::PunchRotation(tr, punch, shakeTimes, ShakeVibrato(shakeTimes), 1))
      .Append(tween::Scale(tr, restScale, scaleTime));
  // Aimed at the transform too, so that the next pulse (or a view's teardown) kills the whole
  // sequence, not only the step that runs.
  tween::SetTargetRef(*sequence, tr);
  sequence->SetLoops(times, tween::LoopType::Restart);
  if (OnFinish) sequence->OnComplete(std::move(OnFinish));
}
