/*
 * Finds crypto fixtures by name, parses them as JSON, and turns computed bytes into text that can
 * be compared with the stored hex.
 */
#pragma once
// Golden data written by the platform's own implementations (tests/fixtures/crypto).

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/fixtures/TempFolder.h"

namespace vostre::test {

inline std::string CryptoFixture(std::string_view name) {
  return std::string(VOSTRE_CRYPTO_FIXTURES) + "/" + std::string(name);
}

inline nlohmann::json CryptoFixtureJson(std::string_view name) {
  const auto bytes = TempFolder::ReadBytes(CryptoFixture(name));
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

// Writes two digits per byte, high half first, so 0x0A becomes "0a" and leading zeros are kept.
inline std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

}  // namespace vostre::test
