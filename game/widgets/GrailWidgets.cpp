/*
 * Compares only the horizontal positions of press and release, so a vertical drag sends nothing.
 */
#include "game/widgets/GrailWidgets.h"

#include <cmath>

#include "assets/abframe/ObjectManager.h"
#include "framework/MsgDispatcher.h"
#include "support/lang/Box.h"

namespace Vostrelin {

void GrailPanelRoller::OnPointerDown(engine::PointerEventData& eventData) { xPos_ = eventData.position.x; }

void GrailPanelRoller::OnPointerUp(engine::PointerEventData& eventData) {
  const float d = eventData.position.x - xPos_;
  // A distance of exactly 20 is not enough. Pressing at 300 and releasing at 250 gives d = -50,
  // which sends true.
  if (!(std::fabs(d) > kMinSwipe)) return;
  BrimelFrame::MsgDispatcher::Send(BrimelFrame::MsgType::ChangeGrailRoll, support::lang::Box(!(d > 0)));
}

void GodEquipSkilElParGo::OnParticleSystemStopped() {
  // A stop that arrives while the object is inactive releases nothing.
  if (!sceneObject()->activeInHierarchy()) return;
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(sceneObject(), -1, false, true);
}

}  // namespace Vostrelin
