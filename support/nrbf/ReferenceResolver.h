#pragma once
// The second reading phase: turns the parsed objects into values, resolving references to objects
// defined anywhere in the stream. Dangling and cyclic references, chains of objects deeper than
// kMaxNesting and shared objects that would expand to more values than the stream has bytes are
// rejected. Works with an explicit stack, so deep streams cannot exhaust the call stack.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/nrbf/ParsedStream.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class ReferenceResolver {
 public:
  explicit ReferenceResolver(ParsedStream& parsed) : parsed_(parsed) {}

  // The root object's value.
  ValuePtr Resolve();

 private:
  enum class State : uint8_t { New, Open, Done };

  std::size_t Target(const PendingReference& reference) const;
  void Visit(std::size_t index);
  void Complete(std::size_t index);

  ParsedStream& parsed_;
  std::vector<State> state_;
  std::vector<ValuePtr> built_;
  std::vector<int> depth_;
  std::vector<uint64_t> expanded_;  // non-null values in the object's tree, shared objects counted each time
};

}  // namespace support::nrbf
