/*
 * Builds the strength icon's flight as one sequence of approach, swell and settle, ending with the
 * completion; outside a fight start the base class flies it.
 */
#include "game/widgets/StrengthItem.h"

#include <algorithm>
#include <utility>

#include "runtime/tween/TransformTweens.h"

namespace Vostrelin {

namespace tween = runtime::tween;

void StrengthItem::Init(engine::Vector3 from, engine::Vector3 to, float delay, Callback completeCallback) {
  if (!isStartFight) {
    RewardItem::Init(from, to, delay, std::move(completeCallback));
    return;
  }
  BeginFlight(from, delay, std::move(completeCallback));
  // With flyTime 0.5 and the default times the approach gets 0.3 seconds. With 0.15 it gets none,
  // and the bounce alone still takes 0.2.
  const float approach = std::max(0.0f, flyTime - maxTime - minTime);
  if (approach > 0) {
    _sequence->Append(tween::Move(transform(), to, approach)).Join(tween::Scale(transform(), endSize, approach));
  } else {
    // A tween without time does not run inside a sequence: arrive at once.
    _sequence->AppendCallback([place = transform(), to, size = endSize] {
      if (!place) return;
      place->SetPosition(to);
      place->SetLocalScale(size);
    });
  }
  _sequence->Append(tween::Scale(transform(), startSize * maxNum, maxTime))
      .Append(tween::Scale(transform(), startSize * minNum, minTime));
  AppendCompletion();
}

}  // namespace Vostrelin
