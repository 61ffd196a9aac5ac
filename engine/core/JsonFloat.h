#pragma once
// Floats in the engine's JSON files: finite values as the shortest decimal that reads back as the
// same float (0.1 rather than 0.10000000149011612), NaN and infinities as the texts "NaN",
// "Infinity" and "-Infinity", which plain JSON numbers cannot hold.

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace engine::JsonFloat {

inline constexpr const char* kNaN = "NaN";
inline constexpr const char* kInfinity = "Infinity";
inline constexpr const char* kNegativeInfinity = "-Infinity";

template <class Json>
Json Write(float value) {
  if (std::isnan(value)) return kNaN;
  if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  double shortest = static_cast<double>(value);
  if (error == std::errc()) {
    double parsed = 0;
    auto result = std::from_chars(text, end, parsed);
    if (result.ec == std::errc() && static_cast<float>(parsed) == value) shortest = parsed;
  }
  return shortest;
}

// The value of one of the three texts; nullopt for anything else.
template <class Json>
std::optional<float> ReadText(const Json& j) {
  if (!j.is_string()) return std::nullopt;
  const auto& text = j.template get_ref<const std::string&>();
  if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
  if (text == kInfinity) return std::numeric_limits<float>::infinity();
  if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

}  // namespace engine::JsonFloat
