#pragma once
// Colour gradient over [0, 1] from separate colour keys and alpha keys.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored; alpha comes from the alpha keys
  float time = 0;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

enum class GradientMode {
  Blend = 0,  // linear between neighbouring keys
  Fixed = 1,  // a span takes the colour of the key at its end
};

class Gradient {
 public:
  // White and opaque from 0 to 1.
  Gradient();

  // Keys are kept sorted by time (stable for equal times).
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

  GradientMode Mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  // Before the first key its value holds, after the last key the last one's. Without colour keys
  // the colour is white; without alpha keys the alpha is 1.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
