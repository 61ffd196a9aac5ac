/*
 * Books a change of HP at once and lets the visible fill chase it over later frames. ChangeHp
 * moves the goal m_allFill, and UpdateFillAmount moves m_alreadycurfill toward it; both are
 * running sums counted in layers since Init. Recover and Lose carry a step into the top layer's
 * fill and the layer count, and Finish settles the result. Init comes first, since it sets the
 * layer size that ChangeHp divides by.
 */
#include "battle/ui/EnemyBossLifeBarData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/MyDebuger.h"

namespace Vostrelin {
namespace {

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void EnemyBossLifeBarData::Init(int32_t totalHp, int32_t singleLayerHp) {
  m_barState = BarState::Normal;
  m_TotalHP = totalHp;
  if (singleLayerHp <= 0) {
    MyDebuger::LogError(kBadLayer);
    // At least 1, because the size is a divisor here and in ChangeHp.
    singleLayerHp = std::max(totalHp, 1);
  }
  m_SingleLayerHP = singleLayerHp;
  // A new bar starts at rest: nothing left over from an animation of the old one.
  m_alreadycurfill = 0;
  m_allFill = 0;
  CurrentHP.Value(totalHp);
  ShowHp.Value(totalHp);
  // A partly filled top layer counts as a layer: 650 HP by 100 gives 7 layers with a fill of 0.5,
  // while 700 gives 7 with a fill of 1.
  const int32_t remainder = totalHp % singleLayerHp;
  mCurHpLayer.Value(totalHp / singleLayerHp + (remainder != 0 ? 1 : 0));
  CurFillPercent.Value(remainder != 0 ? static_cast<float>(remainder) / static_cast<float>(singleLayerHp) : 1.0f);
}

void EnemyBossLifeBarData::ChangeHp(int32_t num) {
  const int32_t cur = CurrentHP;
  int64_t change = num;
  if (static_cast<int64_t>(cur) + change < 0) {
    CurrentHP.Value(0);
    // Only the HP that was left counts: a loss of 50 at 30 HP moves the goal by 30, so the fill
    // stops at the end of the last layer.
    change = -static_cast<int64_t>(cur);
  } else {
    if (cur <= 0) mCurHpLayer.Value(1);
    CurrentHP.Value(Clamped(static_cast<int64_t>(cur) + change));
  }
  m_allFill += static_cast<float>(static_cast<double>(change) / m_SingleLayerHP);
  // The direction comes from the whole distance still to run, not from the sign of num: a small
  // heal during a large loss leaves the bar losing, only less far.
  m_barState = m_alreadycurfill > m_allFill ? BarState::LosingHp : BarState::RevoceringHp;
}

void EnemyBossLifeBarData::UpdateFillAmount(float dt) {
  if (m_barState == BarState::Normal) return;
  const float remaining = std::fabs(m_allFill - m_alreadycurfill);
  // Speed grows with the distance, and the +1 keeps it at one layer a second or more, so the goal
  // is reached instead of approached ever more slowly.
  m_fillmovedis = (remaining + 1) * dt;
  // Past the goal the fill would only be taken back; a step stops there (also for a huge or
  // broken frame time).
  const float step = std::isfinite(m_fillmovedis) ? std::clamp(m_fillmovedis, 0.0f, remaining) : remaining;
  if (m_barState == BarState::RevoceringHp) {
    Recover(step);
  } else {
    Lose(step);
  }
}

void EnemyBossLifeBarData::AddShowHp(int64_t delta) { ShowHp.Value(Clamped(static_cast<int64_t>(ShowHp) + delta)); }

void EnemyBossLifeBarData::Recover(float step) {
  m_alreadycurfill += step;
  float fill = CurFillPercent + step;
  CurFillPercent.Value(fill);
  while (fill > 1 + kFillTolerance) {
    mCurHpLayer.Value(mCurHpLayer + 1);
    AddShowHp(m_SingleLayerHP);
    fill -= 1;
    CurFillPercent.Value(fill);
  }
  if (m_alreadycurfill >= m_allFill) {
    CurFillPercent.Value(CurFillPercent - (m_alreadycurfill - m_allFill));
    Finish();
  }
}

void EnemyBossLifeBarData::Lose(float step) {
  m_alreadycurfill -= step;
  float fill = CurFillPercent - step;
  CurFillPercent.Value(fill);
  // With layers of 100, losing 250 of 700 HP takes the fill from 1 through two crossings to 0.5 on
  // layer 5. The shown HP drops by whole layers to 500, and Finish then sets it to 450.
  while (fill <= kFillTolerance && mCurHpLayer >= 1) {
    mCurHpLayer.Value(mCurHpLayer - 1);
    AddShowHp(-static_cast<int64_t>(m_SingleLayerHP));
    if (mCurHpLayer < 1) break;  // the last layer is gone: nothing left to fill
    fill += 1;
    CurFillPercent.Value(fill);
  }
  if (m_alreadycurfill <= m_allFill) {
    CurFillPercent.Value(CurFillPercent + (m_allFill - m_alreadycurfill));
    Finish();
  }
}

void EnemyBossLifeBarData::Finish() {
  m_barState = BarState::Normal;
  // Makes both sums equal, so no rounding error is carried into the next change.
  m_alreadycurfill = m_allFill;
  CurFillPercent.Value(std::clamp(static_cast<float>(CurFillPercent), 0.0f, 1.0f));
  ShowHp.Value(CurrentHP);
}

void EnemyBossLifeBarData::ClearBindEvt() {
  CurFillPercent.ClearValueChangeEvt();
  ShowHp.ClearValueChangeEvt();
  CurrentHP.ClearValueChangeEvt();
  mCurHpLayer.ClearValueChangeEvt();
}

}  // namespace Vostrelin
