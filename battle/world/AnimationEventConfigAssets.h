#pragma once
// The animation events of enemies and of player roles: which event fires at what time of which
// animation. Settings assets read by the rules.

#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"

struct EnemyEvtInfo {
  struct EmAmEvtInfo {
    std::string AmName;
    std::string EvtName;
    float EvtTime = 0;
    bool IsSecondEvts = false;
  };

  std::string EnemyName;
  std::string EnemyEnName;
  std::vector<EmAmEvtInfo> AmEvtList;
};

class EnemyAmEvtConfigAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "EnemyAmEvtConfigAssets";

  std::vector<EnemyEvtInfo> PlayerEvtInfos;
};

struct PlayerEvtInfo {
  struct AmEvtInfo {
    std::string AmName;
    std::string EvtName;
    float EvtTime = 0;
  };

  std::string RoleName;
  std::string m_PlayerType;
  std::vector<AmEvtInfo> AmEvtList;
};

class PlayerAmEvtConfigAssets : public engine::SettingsAsset {
 public:
  static constexpr const char* kTypeName = "PlayerAmEvtConfigAssets";

  std::vector<PlayerEvtInfo> PlayerEvtInfos;
};
