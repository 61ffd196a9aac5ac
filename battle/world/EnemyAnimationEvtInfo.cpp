#include "battle/world/EnemyAnimationEvtInfo.h"

#include <utility>

EnemyAnimationEvtInfo::EnemyAnimationEvtInfo(std::string name, CallBack callevt, float time)
    : AMName(std::move(name)), CallEvt(std::move(callevt)), Time(time), m_timer(time) {}

void EnemyAnimationEvtInfo::Update(float fixeddeltatime) {
  if (HasInvoke || m_timer <= 0) return;
  m_timer -= fixeddeltatime;
  if (m_timer > 0) return;
  // Marked before the call, so a callback that updates again does not fire twice.
  HasInvoke = true;
  if (const CallBack call = CallEvt) call();
}

void EnemyAnimationEvtInfo::Reset() {
  HasInvoke = false;
  m_timer = Time;
}
