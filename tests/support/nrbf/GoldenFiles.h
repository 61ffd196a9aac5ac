/*
 * Loads whole fixture files into memory for tests and lists their base names by table. The names
 * carry no extension, so a caller adds ".bytes" before reading.
 */
#pragma once
// The streams the platform's own formatter wrote (tests/fixtures/nrbf), with the values they hold.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace vostre::test {

inline std::string NrbfFixturePath(const std::string& name) { return std::string(VOSTRE_NRBF_FIXTURES) + "/" + name; }

inline std::vector<uint8_t> ReadNrbfFixture(const std::string& name) {
  std::ifstream file(NrbfFixturePath(name), std::ios::binary);
  // Without this throw a missing file would give an empty vector, and tests that loop over its
  // bytes would pass without checking anything.
  if (!file) throw std::runtime_error("missing fixture " + name);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline const std::vector<std::string>& CatalogueFixtures() {
  static const std::vector<std::string> names = {"catalogue-basic", "catalogue-empty", "catalogue-large",
                                                 "catalogue-nolist"};
  return names;
}

inline const std::vector<std::string>& Md5Fixtures() {
  static const std::vector<std::string> names = {"md5-basic", "md5-empty"};
  return names;
}

}  // namespace vostre::test
