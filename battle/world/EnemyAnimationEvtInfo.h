#pragma once
// A timed animation event: it counts down from Time with the updates it is given and calls its
// callback once when it runs out; Reset arms it again. A time of 0 or less never fires.

#include <functional>
#include <string>

class EnemyAnimationEvtInfo {
 public:
  using CallBack = std::function<void()>;

  EnemyAnimationEvtInfo(std::string name, CallBack callevt, float time);

  void Update(float fixeddeltatime);
  void Reset();

  std::string AMName;
  CallBack CallEvt;
  float Time = 0;
  float m_timer = 0;
  bool HasInvoke = false;
};
