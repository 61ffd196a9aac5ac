/*
 * Draws are answered from three first-in, first-out queues, one each for ints, floats and points.
 * Each draw logs its arguments first and then takes a value, so a draw that fails on an empty
 * queue still appears in the log.
 */
#include "support/lang/ScriptedRandom.h"

#include "support/lang/Exceptions.h"

namespace support::lang {

namespace {

template <class T>
T Take(std::deque<T>& queue, const char* what) {
  if (queue.empty()) throw InvalidOperationError(std::string("ScriptedRandom has no queued ") + what);
  T value = queue.front();
  queue.pop_front();
  return value;
}

}  // namespace

ScriptedRandom& ScriptedRandom::PushInt(int value) {
  ints_.push_back(value);
  return *this;
}

ScriptedRandom& ScriptedRandom::PushFloat(float value) {
  floats_.push_back(value);
  return *this;
}

ScriptedRandom& ScriptedRandom::PushPoint(CirclePoint point) {
  points_.push_back(point);
  return *this;
}

int ScriptedRandom::Range(int min, int max) {
  RandomCall call;
  call.kind = RandomCall::Kind::IntRange;
  call.intMin = min;
  call.intMax = max;
  calls_.push_back(call);
  // The queued value is returned as it is, even outside the range, and one is used up even when
  // min equals max.
  return Take(ints_, "int");
}

float ScriptedRandom::Range(float min, float max) {
  RandomCall call;
  call.kind = RandomCall::Kind::FloatRange;
  call.min = min;
  call.max = max;
  calls_.push_back(call);
  return Take(floats_, "float");
}

float ScriptedRandom::Value() {
  // A default RandomCall already has the kind Value.
  calls_.push_back(RandomCall{});
  return Take(floats_, "float");
}

CirclePoint ScriptedRandom::InsideUnitCircle() {
  RandomCall call;
  call.kind = RandomCall::Kind::InsideUnitCircle;
  calls_.push_back(call);
  return Take(points_, "point");
}

}  // namespace support::lang
