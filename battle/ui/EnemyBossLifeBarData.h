#pragma once
// The model of the layered boss life bar: HP in layers of m_SingleLayerHP, the layer count, the
// fill of the top layer and the HP shown, each bindable. A change of HP is known at once
// (CurrentHP); the fill then runs toward it a step a frame, crossing as many layers as the step
// covers (a step never runs past the goal), and at the goal the shown HP becomes the true one.
//
// Sums are taken in 64 bits and kept within 32 bits. A single layer of 0 or less is an error and
// the bar is then one layer of the whole HP.

#include <cstdint>

#include "framework/architecture/BindableProperty.h"

namespace Vostrelin {

enum class BarState : int32_t { Normal = 0, LosingHp = 1, RevoceringHp = 2 };

class EnemyBossLifeBarData {
 public:
  static constexpr const char* kBadLayer = "EnemyBossLifeBarData: a layer needs more than 0 HP";
  // Layer crossings forgive the rounding of many float steps.
  static constexpr float kFillTolerance = 1e-4f;

  int32_t m_SingleLayerHP = 100;
  int32_t m_TotalHP = 700;
  float m_alreadycurfill = 0;
  float m_allFill = 0;
  BrimelFrame::BindableProperty<float> CurFillPercent{0};
  BrimelFrame::BindableProperty<int32_t> ShowHp{0};
  BarState m_barState = BarState::Normal;
  BrimelFrame::BindableProperty<int32_t> CurrentHP{0};
  BrimelFrame::BindableProperty<int32_t> mCurHpLayer{0};
  float m_fillmovedis = 0;

  void Init(int32_t totalHp, int32_t singleLayerHp);
  void ChangeHp(int32_t num);
  void UpdateFillAmount(float dt);
  void ClearBindEvt();

 private:
  void Recover(float step);
  void Lose(float step);
  void Finish();
  void AddShowHp(int64_t delta);
};

}  // namespace Vostrelin
