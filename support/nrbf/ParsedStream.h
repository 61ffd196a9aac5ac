#pragma once
// What the first reading phase yields: every object of the stream with its member values and
// elements still as slots, a slot being a finished value or a reference by object id. References
// are resolved in the second phase, so a reference may point forward.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "support/nrbf/ArrayShape.h"
#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/MemberType.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

struct Slot {
  ValuePtr value;         // the finished value; empty when the slot refers to an object
  int32_t reference = 0;  // the object referred to
  std::size_t offset = 0;  // where the referring record starts
};

struct ParsedObject {
  enum class Kind { String, Class, Array };

  Kind kind = Kind::String;
  std::size_t offset = 0;  // where the object's record starts
  ValuePtr text;           // a string, finished as read

  std::shared_ptr<const ClassLayout> layout;
  bool inlined = false;

  ArrayShape shape = ArrayShape::Single;
  std::vector<int32_t> lengths;
  std::vector<int32_t> lowerBounds;
  MemberType elementType;

  std::vector<Slot> slots;  // member values or elements, in order
};

struct ParsedStream {
  int32_t rootId = 0;
  std::size_t size = 0;  // bytes in the stream
  std::deque<ParsedObject> objects;  // a deque: objects read inside others are added while those are filled
  std::unordered_map<int32_t, std::size_t> index;  // object id -> position in objects
};

}  // namespace support::nrbf
