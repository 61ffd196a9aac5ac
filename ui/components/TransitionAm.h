#pragma once
// A full-screen fade image for transitions. Show(x) shows it at alpha 0 and raises the alpha at
// m_moveSpeed per second until it reaches x; from then on (as after Hide) it falls at the same
// speed until it reaches 0, where the object hides. Show(-1) starts black (alpha 1) and only
// falls. ShowMaskAm is the tweened form: up to black in 0.2 s, then back down in 0.2 s and hidden;
// the per-frame fade rests while it runs.
//
// The object starts hidden (Start hides it, also after an earlier Show). The image is looked up
// when first needed, so a Show before Start works.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "framework/ComponentSimplify.h"
#include "support/lang/Box.h"

namespace Vostrelin {

class TransitionAm : public BrimelFrame::ComponentSimplify {
 public:
  engine::Ref<engine::Image> m_image;
  bool m_showTweenAm = false;
  bool m_isShow = false;
  float m_targetalpha = 0.8f;
  float m_moveSpeed = 1;
  engine::Color m_tempcolor;

  // targetalpha: any boxed number (float, double, int); -1 fades out from black.
  void Show(const support::lang::Box& targetalpha, const support::lang::Box& param2 = {},
            const support::lang::Box& param3 = {});
  void Hide(const support::lang::Box& param = {}) {
    (void)param;
    m_isShow = false;
  }
  void ShowMaskAm(const support::lang::Box& arg1 = {}, const support::lang::Box& arg2 = {},
                  const support::lang::Box& agr3 = {});
  void HideAm();

 protected:
  void Start() override;
  void Update() override;
  void OnBeforeDestroy() override {}

 private:
  engine::Ref<engine::Image> FadeImage();
  void SetAlpha(float alpha);
};

}  // namespace Vostrelin
