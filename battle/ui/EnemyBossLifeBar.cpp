/*
 * Shows a boss's life as stacked layers of one bar. The numbers live in m_barData, which Update
 * advances by the frame time; its change events drive the three handlers, and these write to the
 * text, the fill and the colours.
 */
#include "battle/ui/EnemyBossLifeBar.h"

#include "engine/core/Time.h"
#include "support/lang/ToText.h"

namespace Vostrelin {

void EnemyBossLifeBar::Start() {
  // Old handlers are cleared first so none is bound twice, and the new ones are bound before Init
  // so they can receive the changes it makes.
  m_barData.ClearBindEvt();
  m_barData.ShowHp.AddValueChangeEvt(support::lang::Delegate<void(int32_t)>::Bind(this, &EnemyBossLifeBar::OnShowHpChange));
  m_barData.mCurHpLayer.AddValueChangeEvt(
      support::lang::Delegate<void(int32_t)>::Bind(this, &EnemyBossLifeBar::OnCurLayerChange));
  m_barData.CurFillPercent.AddValueChangeEvt(
      support::lang::Delegate<void(float)>::Bind(this, &EnemyBossLifeBar::OnCurFillPercentChange));
  m_barData.Init(totalHP, singleLayerHP);
  if (CurrentHPLayer) CurrentHPLayer->SetEnabled(m_barData.mCurHpLayer > 1);
}

void EnemyBossLifeBar::Update() { m_barData.UpdateFillAmount(engine::Time::deltaTime()); }

void EnemyBossLifeBar::OnShowHpChange(int32_t hp) {
  if (CurrentHPInfo) CurrentHPInfo->SetText(support::lang::ToText(hp));
}

void EnemyBossLifeBar::OnCurFillPercentChange(float percent) {
  if (foreground) foreground->SetFillAmount(percent);
}

void EnemyBossLifeBar::OnCurLayerChange(int32_t layer) {
  const auto count = static_cast<int32_t>(hpColors.size());
  if (count > 0) {
    // The layer's colour place, 1 to count (a layer count of 0 or less counts as the last place).
    int32_t place = layer % count;
    if (place <= 0) place += count;
    if (foreground) foreground->SetColor(hpColors[static_cast<size_t>(place - 1)]);
    if (background) {
      // The background shows the colour of the layer beneath. With 3 colours, layer 4 has place 1:
      // the front takes the first colour and the back the third. On layer 1 nothing lies beneath,
      // so the back is black.
      const engine::Color below = place == 1 ? hpColors[static_cast<size_t>(count - 1)]
                                             : hpColors[static_cast<size_t>(place - 2)];
      background->SetColor(layer > 1 ? below : engine::Color::Black());
    }
  }
  if (!CurrentHPLayer) return;
  CurrentHPLayer->SetEnabled(layer > 1);
  if (layer > 1) CurrentHPLayer->SetText("X" + support::lang::ToText(layer));
}

}  // namespace Vostrelin
