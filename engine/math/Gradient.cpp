/*
 * Stores colour and alpha keys as two separately sorted lists and samples them at a time. The
 * setters sort, and Sample relies on that order for its binary search, so keys must not reach the
 * lists any other way. Evaluate runs Sample once per list under the same mode and joins the two
 * results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A strict order even with NaN times (they go last), as sorting and searching require.
bool TimeBefore(float a, float b) { return !std::isnan(a) && (std::isnan(b) || a < b); }

// Evaluates one channel group; read(k) gives what a key holds, blend mixes two of them. Keys with a
// NaN time sort last and take no part.
template <typename Key, typename Value, typename Read, typename Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Read read, Blend blend) {
  // NaN times sort last, so the first one found ends the usable range.
  auto end = std::find_if(keys.begin(), keys.end(), [](const Key& k) { return std::isnan(k.time); });
  if (end == keys.begin()) return read(keys.front());
  // Written as !(t > ...) so that a NaN t also lands here. Past this line t lies after the first
  // key, which guarantees that next - 1 exists below.
  if (end - keys.begin() == 1 || !(t > keys.front().time)) return read(keys.front());
  auto next = std::lower_bound(keys.begin(), end, t, [](const Key& k, float value) { return k.time < value; });
  if (next == end) return read(*(end - 1));
  const Key& after = *next;
  // With keys at 0, 0.5, 0.5 and 1, t = 0.5 reads the first of the pair, and anything just above
  // blends from the second: equal times make a hard step.
  if (mode == GradientMode::Fixed || after.time == t) return read(after);
  const Key& before = *(next - 1);
  float span = after.time - before.time;
  // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
  float f = span > 0 ? (t - before.time) / span : 1.0f;
  return blend(read(before), read(after), f);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return TimeBefore(a.time, b.time); });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetColorKeys(std::move(colorKeys));
  SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  SortByTime(keys);
  colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  SortByTime(keys);
  alphaKeys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
  Color rgb = Color::White();
  if (!colorKeys_.empty()) {
    rgb = Sample<GradientColorKey, Color>(
        colorKeys_, time, mode_, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
  }
  float alpha = 1.0f;
  if (!alphaKeys_.empty()) {
    alpha = Sample<GradientAlphaKey, float>(
        alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
  }
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
