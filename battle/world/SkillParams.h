/*
 * Plain data holders without logic of their own: each class gives its settings starting values,
 * which content can replace through the registered fields. No range or order between the values is
 * checked here.
 */
#pragma once
// Parameter components on skill templates, read by the rules.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class FeiNaBallParam : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "FeiNaBallParam";

  float m_SlowSpeedPercent = 1;
  float m_SlowSpeedtime = 0.1f;
  float m_BallStartScal = 1.56f;
};

class FluteRabbitMisic : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "FluteRabbitMisic";

  // The four distances start in rising order, with the last two equal at 10.
  float m_BorderDis = 1;
  float m_MinDis = 5;
  float m_CenterDis = 10;
  float m_MaxDis = 10;
  float m_During = 3;
};

class KuLouBackSward : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "KuLouBackSward";

  engine::AnimationCurve m_moveCurve;
  float m_targetDis = 10;
  float m_MoveSpeed = 5;
  float m_RestTime = 1;
  float m_RotateSpeed = 50;
};

// The numbers are written out, so adding a kind does not shift the existing ones.
enum class KuLouSwardType : int32_t { BezierSward = 0, MoveTargetSward = 1 };

class NoBackFeiDao : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "NoBackFeiDao";

  KuLouSwardType m_KuLouSwardType = KuLouSwardType::BezierSward;
  // The references have no starting target written here, unlike the numbers below, so a template
  // has to supply them.
  engine::Ref<engine::Transform> m_Movetarget;
  // The sword's trail renderer; the rules only hand it on.
  engine::Ref<engine::Component> m_render;
  engine::Ref<engine::Transform> m_nodePoint;
  float m_CruveFactor = 9;
  float m_SwardBirthInternal = 1.5f;
  float m_Height = 7;
  float m_ScalTime = 0.5f;
  float m_MaxSwardScal = 0.3f;
  float m_ResetTime = 0.5f;
  float m_During = 2;
  float m_AngleSpeed = 50;
  float m_MoveTargetSpeed = 50;
};
