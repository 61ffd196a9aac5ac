// The game's scene components, registered so that scenes and object templates carry their settings.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "game/DropItemConfig.h"

namespace {

const engine::RecordRegistration<Vostrelin::DropItemConfig> dropItemConfig("Vostrelin.DropItemConfig", [](auto& r) {
  r.Field("m_BeGettdRange", &Vostrelin::DropItemConfig::m_BeGettdRange)
      .Field("m_GetherSpeed", &Vostrelin::DropItemConfig::m_GetherSpeed)
      .Field("m_CoinRestTime", &Vostrelin::DropItemConfig::m_CoinRestTime);
});

}  // namespace
