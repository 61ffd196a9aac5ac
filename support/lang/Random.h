#pragma once
// The engine's random source: xorshift128, seedable, and replaceable process-wide so tests can script
// it. Integer ranges exclude the upper end, float ranges include both ends.

#include <array>
#include <cstdint>
#include <memory>

namespace support::lang {

struct CirclePoint {
  float x = 0;
  float y = 0;
};

class Random {
 public:
  // Seeded from the system's entropy source.
  Random();
  explicit Random(std::int32_t seed);
  virtual ~Random() = default;

  void InitState(std::int32_t seed);

  // A value in [min, max); min when max == min; with max < min a value in (max, min].
  virtual int Range(int min, int max);
  // A value in [min, max], both ends included.
  virtual float Range(float min, float max);
  // A value in [0, 1], both ends included.
  virtual float Value();
  // A point inside or on the unit circle, uniformly spread.
  virtual CirclePoint InsideUnitCircle();

  // The instance the engine draws from; a default-seeded one until replaced.
  static Random& Shared();
  // Replaces the shared instance (null restores a fresh default one) and gives back the previous one.
  // Main thread only; a reference from Shared() lives as long as the instance it refers to.
  static std::shared_ptr<Random> SetShared(std::shared_ptr<Random> random);

 protected:
  std::uint32_t NextBits();

 private:
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace support::lang
