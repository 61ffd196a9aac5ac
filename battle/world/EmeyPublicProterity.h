#pragma once
// Per enemy type: where its hurt sprite sits and the size, offset and timing of its attack
// warnings; a settings asset indexed by type on first use (a later row of one type wins).

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/math/Vector2.h"
#include "support/lang/OrderedMap.h"

struct EmPublicProperity {
  std::string EnemyTypeStr;
  float m_hurtSpScal = 1;
  float m_hurtSpHeight = 2;
  float m_ForwardPos = 0;
  float m_HorizontalPos = 0;
  engine::Vector2 m_AttckTipOffset{0, 0};
  engine::Vector2 m_AttckTipSize{1, 1};
  float m_AttackTipDuring = 0.5f;
  float m_AttackBeforeTime = -0.5f;
  bool m_AttackTipAlways = false;
};

class EmeyPublicProterity : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "EmeyPublicProterity";

  std::vector<EmPublicProperity> m_PublicPeoteritys;

  const support::lang::OrderedMap<std::string, EmPublicProperity>& ProperityDic();

 private:
  std::optional<support::lang::OrderedMap<std::string, EmPublicProperity>> m_properityDic;
};
