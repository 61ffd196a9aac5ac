/*
 * Keeps one provider callback for the whole process and asks it again on each read, so a newly
 * installed provider takes effect at the next call to Current.
 */
#include "game/PlayerRecordSource.h"

#include <utility>

namespace Vostrelin {

namespace {

PlayerRecordSource::Provider& InstalledProvider() {
  // Built on first use, so a call made during another file's static initialization still finds a
  // constructed provider.
  static PlayerRecordSource::Provider provider;
  return provider;
}

}  // namespace

PlayerRecordSource::Provider PlayerRecordSource::SetProvider(Provider provider) {
  return std::exchange(InstalledProvider(), std::move(provider));
}

const GameModel& PlayerRecordSource::Current() {
  static const GameModel kEmpty;
  const Provider& provider = InstalledProvider();
  const GameModel* record = provider ? provider() : nullptr;
  return record != nullptr ? *record : kEmpty;
}

int32_t PlayerRecordSource::TalentLevel(int32_t talentId) {
  const auto& levels = Current().GrailGiftLevelDic;
  const auto it = levels.find(talentId);
  return it == levels.end() ? 0 : it->second;
}

}  // namespace Vostrelin
