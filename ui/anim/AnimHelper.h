#pragma once
// Open and close animations of panels. Every operation starts its tweens and returns at once; the
// callbacks run when the scale tween completes. A fade tweens the alpha of a canvas group on the
// animated object (added when it has none). The operations named for the default view animations
// (PanelInAnimNoRoot, PanelOutAnim, PanelOutNotRootAnim) run on unscaled time, so views still open
// and close while the game's time scale is 0; the "root" variants run on scaled time.
//
// The "root" variants animate the panel's direct child named "root", so that a full-screen
// background stays put. A panel without one gets an error on the game log and nothing starts (its
// callback never runs).
//
// Tweens are aimed at the transform (and canvas group) they write: killing the tweens of the
// transform stops them, and a destroyed target stops them without callbacks.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runtime/tween/TweenCallback.h"

class AnimHelper {
 public:
  using Callback = runtime::tween::TweenCallback;

  // "root": alpha 0.3 faded to 1 and scale 0.5 scaled to 1; then InFinish, then scale 1.
  static void PanelInAnim(float time, const engine::Ref<engine::SceneObject>& panel, Callback InFinish = {});
  // The panel itself, activated: alpha 0.3 faded to 1, scale from 0.5 to 1; then InFinish.
  static void PanelInAnimNoRoot(float time, const engine::Ref<engine::SceneObject>& panel, Callback InFinish = {});
  static void PanelOutAnim(float time, const engine::Ref<engine::SceneObject>& panel, Callback OutFinish);
  // `root` faded to 0 and scaled to 0.5; then OutFinish, root back to scale 1 and alpha 1, panel
  // hidden.
  static void PanelOutAnim(float time, const engine::Ref<engine::SceneObject>& panel,
                           const engine::Ref<engine::Transform>& root, Callback OutFinish);
  static void PanelOutNotRootAnim(float time, const engine::Ref<engine::SceneObject>& panel, Callback OutFinish);
  // "root" unfolds vertically from (1, 0, 1).
  static void PanelInAnimHorizontal(float time, const engine::Ref<engine::SceneObject>& panel);
  // "root" from 0.3 to 1 with an overshoot.
  static void PanelInAnimElastic(float time, const engine::Ref<engine::SceneObject>& panel);
  // "root" folds to (1, 0, 1); then OutFinish, scale 1, panel hidden.
  static void PanelOutAnimHorizontal(float time, const engine::Ref<engine::SceneObject>& panel, Callback OutFinish);

  // A pulse with a shake, `times` times (-1: for ever): scale to scaleFactor + 1, a rotation punch
  // of shakeTimes seconds, scale back to the rest scale. OnFinish runs once after the last loop.
  static void DaLangAnim(const engine::Ref<engine::Transform>& tr, float scaleTime, float scaleFactor,
                         float shakeTimes, int32_t times, Callback OnFinish = {});

  // The punch's swings for a shake of that length: the floor of the quotient, in single precision.
  static int32_t ShakeVibrato(float shakeTimes);
};
