#pragma once
// A random source for tests: every draw takes the next queued value of its kind and records the call,
// so a test fixes the outcome and checks the range that was asked for. Running out raises
// InvalidOperationError rather than inventing a value.

#include <deque>
#include <vector>

#include "support/lang/Random.h"

namespace support::lang {

struct RandomCall {
  enum class Kind { IntRange, FloatRange, Value, InsideUnitCircle };
  Kind kind = Kind::Value;
  float min = 0;
  float max = 0;
  int intMin = 0;
  int intMax = 0;
};

class ScriptedRandom : public Random {
 public:
  ScriptedRandom() : Random(0) {}

  ScriptedRandom& PushInt(int value);
  ScriptedRandom& PushFloat(float value);  // answers Range(float, float) and Value()
  ScriptedRandom& PushPoint(CirclePoint point);

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  float Value() override;
  CirclePoint InsideUnitCircle() override;

  const std::vector<RandomCall>& Calls() const { return calls_; }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  std::deque<CirclePoint> points_;
  std::vector<RandomCall> calls_;
};

}  // namespace support::lang
