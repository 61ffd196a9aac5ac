#pragma once
// Base of the enemies' weapons for the rules: the hooks are empty here; disabling resets the
// attack count.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

class BaseEnemyWeapon : public engine::Behaviour, public engine::TriggerMessages {
 public:
  static constexpr const char* kTypeName = "BaseEnemyWeapon";

  bool m_Mutiple = false;
  int32_t m_attackCount = 0;

  virtual void StartCheckAttack() {}
  virtual void StopCheckAttack() {}
  void OnTriggerEnter(const engine::Ref<engine::Collider>&) override {}

 protected:
  void FixedUpdate() override {}
  void OnDisable() override { m_attackCount = 0; }
};
