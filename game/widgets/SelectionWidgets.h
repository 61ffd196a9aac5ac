#pragma once
// Small effects and marks of the hero and selection screens: the upgrade effect, the pop-in
// selection icon, the three-state select-all mark and the skill tooltip that closes on the next
// click.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "runtime/tween/Tween.h"

// Plays the animator's state (when there is an animator), then the particles.
class UpgradeEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ParticleSystem> particleSystem;
  std::string stateName;

  void Play();
};

namespace Vostrelin {

// Each activation pops the icon in from 1.2 times its size. The rest size is the one the icon had at
// its first activation: reading the size at every activation would take a size from the middle of an
// earlier pop when the icon is shown again quickly, and keep it for good.
class SelectIcon : public engine::Behaviour {
 public:
  static constexpr float kPopFactor = 1.2f;
  static constexpr float kPopSeconds = 0.2f;

 protected:
  void OnEnable() override;

 private:
  std::optional<engine::Vector3> restScale_;
  std::weak_ptr<runtime::tween::Tween> pop_;
};

// 0: neither mark; 1: the mark alone; 2: the tick alone; another status is stored and shows nothing
// new.
class AllSelect : public engine::Behaviour {
 public:
  int32_t status = 0;
  engine::Ref<engine::SceneObject> tick;
  engine::Ref<engine::SceneObject> mark;

  void SetStatus(int32_t value);
};

// Filled by the caller; any press (the primary button or a finger going down) closes it, unless it
// was shown in the same frame, which nothing marks yet.
class SkillTips : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> type;
  engine::Ref<engine::Text> desc;

  void Show(int32_t /*Id*/, engine::Vector3 /*pos*/) {}

 protected:
  void Update() override;

 private:
  bool showThisUpdate_ = false;
};

}  // namespace Vostrelin
