#pragma once
// The boss life bar's view: the top layer's fill on the foreground image, the layer's colour on
// the foreground and the one below on the background (black under the last layer), the HP shown
// and "X" + the layer count while more than one layer is left. Colours repeat every hpColors.size()
// layers; with no colours the images keep theirs.

#include <cstdint>
#include <vector>

#include "battle/ui/EnemyBossLifeBarData.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vostrelin {

class EnemyBossLifeBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> foreground;
  engine::Ref<engine::Text> CurrentHPInfo;
  engine::Ref<engine::Text> CurrentHPLayer;
  std::vector<engine::Color> hpColors{engine::Color::Red(), engine::Color::Yellow(), engine::Color::Green(),
                                      engine::Color::Blue(), engine::Color::White()};
  EnemyBossLifeBarData m_barData;
  int32_t singleLayerHP = 100;
  int32_t totalHP = 700;

  void OnClick(int32_t losehp) { m_barData.ChangeHp(losehp); }

  void OnShowHpChange(int32_t hp);
  void OnCurFillPercentChange(float percent);
  void OnCurLayerChange(int32_t layer);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Vostrelin
