#pragma once
// A floating battle number: placed over its target on the UI canvas, animated, and handed back to
// the instance pool when its main tween completes or when "ClearGameAssets" is sent. Parts the
// template leaves empty are found at creation (the first activation), before the first Init.
//
// Every Init registers one "ClearGameAssets" handler; the end undoes all registrations, hides the
// object and releases it (no limit, no destruction, left where it is). The end runs once per use:
// a later completion of an old tween finds hasrecycle set.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ComponentSimplify.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tween.h"
#include "support/lang/Box.h"
#include "ui/effects/UIOutline.h"

namespace Vostrelin {

class BaseDamage : public BrimelFrame::ComponentSimplify {
 public:
  static constexpr const char* kClearGameAssets = "ClearGameAssets";

  float moveY = 60;
  float moveX = 60;
  float time = 2;
  float size = 1;
  runtime::tween::Ease easeType = runtime::tween::Ease::Linear;
  bool isFadeOut = false;
  std::shared_ptr<runtime::tween::Sequence> sequence;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  engine::Ref<BrimelFrame::UIOutline> circleOutline;
  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::Camera> camUI;
  bool hasrecycle = false;

  virtual void Init(float attack, bool isRight, const engine::Ref<engine::Transform>& tr);
  virtual void OnCreate();
  virtual void InitAnim(bool isRight);
  virtual void EndCallback();

  void RecycleEndCallback(const support::lang::Box& arg1 = {}, const support::lang::Box& agr2 = {},
                          const support::lang::Box& arg3 = {});
  // The setter of the outline fade.
  void ChangeColor(engine::Color color);

 protected:
  void Awake() override;
  void OnBeforeDestroy() override {}

  // Kills what is left of the previous animation and starts a new, empty sequence.
  runtime::tween::Sequence& RestartSequence();
  // The main tween: eased, ending the number when it completes; appended to the sequence.
  void AppendMain(const std::shared_ptr<runtime::tween::Tween>& tween);
  // The fades when isFadeOut, joined to the sequence: the text's or the canvas group's alpha to 0
  // over seconds, and the outline's over half of it. A missing part has no fade (a tween of a
  // missing target would end the whole sequence at once).
  void JoinTextFade(float seconds);
  void JoinGroupFade(float seconds);

 private:
  // The outline's alpha from its current value to 0, written through ChangeColor.
  void JoinOutlineFade(float seconds);

  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Vostrelin
