/*
 * Sets the start scale before making the tween, so each enable begins alike, whatever scale the
 * last run left.
 */
#include "ui/components/ZeroBeOneScalAm.h"

#include "engine/math/Vector3.h"
#include "runtime/tween/TransformTweens.h"

namespace Vostrelin {

void ZeroBeOneScalAm::OnEnable() {
  transform()->SetLocalScale(engine::Vector3(3, 3, 3));
  runtime::tween::Scale(transform(), m_scal, 1);
}

}  // namespace Vostrelin
