#pragma once
// What the first reading phase yields: every object of the stream with its member values and
// elements, those that refer to objects by id still pending. References are resolved in the second
// phase, so a reference may point forward.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "support/nrbf/ArrayLayout.h"
#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/ObjectIndex.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

// A member value or element that refers to an object, to be filled in when resolving.
struct PendingReference {
  uint32_t slot = 0;       // which value of its object
  int32_t id = 0;          // the object referred to
  uint32_t target = 0;     // its position, once found
  std::size_t offset = 0;  // where the referring record starts
};

struct ParsedObject {
  enum class Kind : uint8_t { String, Class, Array };

  Kind kind = Kind::String;
  bool inlined = false;    // a class instance written in place
  std::size_t offset = 0;  // where the object's record starts
  ValuePtr text;           // a string, finished as read
  std::shared_ptr<const ClassLayout> classLayout;
  std::shared_ptr<ArrayLayout> arrayLayout;
  std::vector<ValuePtr> values;    // member values or elements; empty where a reference goes
  std::size_t firstReference = 0;  // the object's references, in ParsedStream::references
  std::size_t referenceCount = 0;
};

struct ParsedStream {
  explicit ParsedStream(std::size_t streamSize) : size(streamSize), index(streamSize) {}

  int32_t rootId = 0;
  std::size_t size = 0;                      // bytes in the stream
  std::deque<ParsedObject> objects;          // a deque: objects read inside others are added while those are filled
  std::vector<PendingReference> references;  // grouped by object
  ObjectIndex index;
};

}  // namespace support::nrbf
