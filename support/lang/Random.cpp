/*
 * Four words of state are filled from a seed, and each raw draw advances them by one step. Integer
 * ranges reduce a raw draw directly, while float ranges and circle points are built on Value().
 * The shared instance sits in a function-local slot, created on first use.
 */
#include "support/lang/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace support::lang {

namespace {

std::shared_ptr<Random>& SharedSlot() {
  static std::shared_ptr<Random> shared = std::make_shared<Random>();
  return shared;
}

}  // namespace

Random::Random() { InitState(static_cast<std::int32_t>(std::random_device{}())); }

Random::Random(std::int32_t seed) { InitState(seed); }

void Random::InitState(std::int32_t seed) {
  // Each word from the previous one, as the linear step of the Mersenne Twister's seeding does.
  state_[0] = static_cast<std::uint32_t>(seed);
  // A zero word is followed by 1, so no seed can give the all-zero state, from which the generator
  // would produce zeros forever.
  for (std::size_t i = 1; i < state_.size(); ++i) state_[i] = state_[i - 1] * 1812433253U + 1U;
}

std::uint32_t Random::NextBits() {
  std::uint32_t t = state_[0];
  t ^= t << 11;
  t ^= t >> 8;
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] ^= (state_[3] >> 19) ^ t;
  return state_[3];
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // The difference is taken in 64 bits because it can exceed int. For min 5 and max 2 the width is
  // 3, so the result is 5, 4 or 3.
  const std::int64_t span = static_cast<std::int64_t>(max) - min;
  const std::uint64_t width = static_cast<std::uint64_t>(span < 0 ? -span : span);
  const std::int64_t step = static_cast<std::int64_t>(NextBits() % width);
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr std::uint32_t kMask = 0x7FFFFF;
  return static_cast<float>(NextBits() & kMask) / static_cast<float>(kMask);
}

CirclePoint Random::InsideUnitCircle() {
  const float angle = Value() * 2.0F * std::numbers::pi_v<float>;
  // The square root evens out the area: a draw of 0.25 gives radius 0.5, whose circle holds a
  // quarter of the whole.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Random& Random::Shared() { return *SharedSlot(); }

std::shared_ptr<Random> Random::SetShared(std::shared_ptr<Random> random) {
  std::shared_ptr<Random> previous = std::move(SharedSlot());
  SharedSlot() = random ? std::move(random) : std::make_shared<Random>();
  return previous;
}

}  // namespace support::lang
