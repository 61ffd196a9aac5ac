#pragma once
// Damage dealt by the player: punches up and drifts sideways. While more than MMaxCount of them
// are alive a new one runs 2.5 times faster; otherwise the middle rule may make it 1.5 times
// faster. The live count is given back by the end, or by the destruction of a number that never
// ended (a scene unload), so it cannot drift.

#include <cstdint>

#include "battle/ui/BaseDamage.h"

namespace Vostrelin {

class PlayerDamage : public BaseDamage {
 public:
  // What the middle rule compares with MiddleCount: the number's own duration (the shipped look)
  // or the live count.
  enum class MiddleRule { Duration, LiveCount };

  int32_t MMaxCount = 0;
  int32_t MiddleCount = 0;

  static int32_t Count() { return _count; }
  static MiddleRule middleRule;

  void InitAnim(bool isRight) override;
  void EndCallback() override;

  // The duration of a number started now (after it was counted).
  float Duration() const;

 protected:
  void OnBeforeDestroy() override;

 private:
  void GiveCountBack();

  static int32_t _count;
  bool counted_ = false;
};

}  // namespace Vostrelin
