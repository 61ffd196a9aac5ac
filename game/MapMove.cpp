/*
 * Registers the two public settings and zeroes the border's local position at start, if one is
 * assigned; the private speed and direction are not registered.
 */
#include "game/MapMove.h"

#include "engine/assets/TypeRegistry.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<MapMove> registration("Vostrelin.MapMove", [](auto& r) {
  r.Field("m_targetMoveSpeed", &MapMove::m_targetMoveSpeed).Field("m_MapBorder", &MapMove::m_MapBorder);
});

}  // namespace

void MapMove::Start() {
  if (m_MapBorder) m_MapBorder->transform()->SetLocalPosition(engine::Vector3::Zero());
}

}  // namespace Vostrelin
