#pragma once
// An on-screen virtual stick: a UI element with an image whose child knob (with an image of its
// own) follows the finger. A press shows the stick where it lands (a point of the "Canvas" rect);
// while held the knob follows the pointer within the stick's radius and moves beyond the dead zone
// are reported with the unclamped offset from the stick's centre; the release hides the stick.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "support/lang/Delegate.h"

class FingerHanlder : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> m_centerTs;  // the knob
  float m_unUseRadius = 0;                         // dead zone: moves within it are not reported
  support::lang::Delegate<void()> mOnFingerDownAc;
  support::lang::Delegate<void()> mOnFingerUpAc;
  support::lang::Delegate<void(engine::Vector2)> mOnFingerMoveAc;

  // The stick's radius: set, or half the width of its rect, worked out on first use and kept.
  float mRadius();

 protected:
  // Without an active "Canvas" the stick cannot place itself: an error, and it turns itself off.
  void Start() override;
  void Update() override;

 private:
  void ShowImages(bool shown);

  float m_raudio = 0;
  bool m_ismouseDown = false;
  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<engine::RectTransform> m_cansrecttts;
  engine::Ref<engine::RectTransform> m_myrectts;
  engine::Vector2 uipos{1, 1};
};
