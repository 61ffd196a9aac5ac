// The game manager components, registered so that scenes carry them with their switches.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "startup/DontDestroy.h"
#include "startup/GameManager.h"
#include "startup/HotGameManagerComponent.h"

namespace {

using engine::RecordRegistration;
using Vostrelin::HotGameManagerComponent;

// The constant exists for its constructor, which registers the type during static initialization;
// no code here refers to it by name.
const RecordRegistration<HotGameManagerComponent> hotGameManager("Vostrelin.HotGameManagerComponent", [](auto& r) {
  using H = HotGameManagerComponent;
  // Each entry pairs a stored field name with the member it belongs to. The names are plain
  // strings, so renaming a member in C++ does not change them; keep the odd spellings, or data
  // stored under them no longer matches.
  r.Field("mUseDebugConle", &H::mUseDebugConle)
      .Field("m_IsEnviormentCtr", &H::m_IsEnviormentCtr)
      .Field("m_UseSonGuide", &H::m_UseSonGuide)
      .Field("m_NetWorkEnviorment", &H::m_NetWorkEnviorment)
      .Field("m_Enviorment", &H::m_Enviorment)
      .Field("GameRunState", &H::GameRunState)
      .Field("GameRunMode", &H::GameRunMode)
      .Field("m_UseTestAttack", &H::m_UseTestAttack)
      .Field("m_TestAttackNum", &H::m_TestAttackNum)
      .Field("TestLevelId", &H::TestLevelId)
      .Field("TestDiffcult", &H::TestDiffcult)
      .Field("m_SkipToWave", &H::m_SkipToWave)
      .Field("m_FarWayFightSkipToWave", &H::m_FarWayFightSkipToWave)
      .Field("m_UseLevelPreLoad", &H::m_UseLevelPreLoad)
      .Field("m_UseAnalyticsAPI", &H::m_UseAnalyticsAPI)
      .Field("m_DontUseStrength", &H::m_DontUseStrength)
      .Field("m_UsePayEffect", &H::m_UsePayEffect)
      .Field("mUseMiningResetTime", &H::mUseMiningResetTime)
      .Field("LeagueActivityId", &H::LeagueActivityId)
      .Field("LeagueDebuffIds", &H::LeagueDebuffIds)
      .Field("MainCameraAngle", &H::MainCameraAngle)
      .Field("netWorkType", &H::netWorkType)
      .Field("useLoginEx", &H::useLoginEx);
});

const RecordRegistration<GameManager> gameManager("GameManager", [](auto& r) {
  // The first two members are inherited, not declared in GameManager, so their pointers have the
  // type of the base class that declares them; Field has to accept that.
  r.Field("m_Enviorment", &GameManager::m_Enviorment)
      .Field("m_IsEnviormentCtr", &GameManager::m_IsEnviormentCtr)
      .Field("Xborder", &GameManager::Xborder);
});

// There are no fields to fill, but the type still needs its entry to be known by name.
const RecordRegistration<DontDestroy> dontDestroy("DontDestroy", [](auto&) {});

}  // namespace
