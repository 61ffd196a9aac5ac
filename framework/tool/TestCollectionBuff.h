#pragma once
// A scene fixture holding a list of collection ids as text.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class TestCollectionBuff : public engine::Behaviour {
 public:
  std::string TestCollectionArray;
  bool m_UseTestData = true;

  // The parts of the text between single spaces that read as 32-bit integers (surrounding blanks
  // and a sign allowed), in order; the others are skipped.
  std::vector<int32_t> GetTestCollectionIds() const;
};
