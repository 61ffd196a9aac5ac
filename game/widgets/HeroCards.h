#pragma once
// The hero cards of the hero list, one per state (owned, not owned, locked), and the hero attribute
// panel that shrinks away on close. The caller fills the panel's texts; the cards fill their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vostrelin::Hero {

// An owned hero: its level inside a size tag, and the selection mark.
class GetRoot : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Image> selectedIcon;
  std::vector<engine::Color> edgeColor;  // set by templates, not read

  // Shows the card; rare changes nothing.
  void Init(int32_t level, bool isSelected, int32_t rare);
};

// A hero not owned yet: the level alone.
class UnGetRoot : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel;

  void Init(int32_t level);
};

// A locked hero: the chapter that unlocks it, or a text of the caller's.
class UnlockRoot : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel;

  void Init(int32_t level);
  void Init(const std::string& content);
};

class HeroInfomationPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> atk, life, atkSpeed, atkRadius, cirtRate, cirtDamage, energyRecover, improveDamage,
      damageRemissive, damageBlock, soulImprove, coinImprove, bossDamageImprove, comboDamageUp;
  engine::Ref<engine::Transform> root;

  static constexpr float kCloseSeconds = 0.3f;

  // Shrinks root to nothing, then hides the panel and gives root its full size back for the next
  // opening.
  void OnBtnCloseClick();
};

}  // namespace Vostrelin::Hero
