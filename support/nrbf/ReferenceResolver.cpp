/*
 * Walks the parsed objects depth first and builds each one after the objects it refers to. Resolve
 * marks strings done at once, then starts Visit at each object still New; Visit keeps its own
 * stack and calls Complete when an object's references have all been followed. Complete fills the
 * reference slots from built_ and records the depth and expanded size, which objects built later
 * add to their own.
 */
#include "support/nrbf/ReferenceResolver.h"

#include <algorithm>
#include <optional>
#include <string>

#include "support/nrbf/Limits.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

namespace {

// Two numbers at this cap add up to 2^63, which still fits uint64_t, so the sums in Complete
// cannot wrap.
constexpr uint64_t kExpansionCap = uint64_t{1} << 62;

}  // namespace

ValuePtr ReferenceResolver::Resolve() {
  std::size_t count = parsed_.objects.size();
  state_.assign(count, State::New);
  built_.assign(count, nullptr);
  depth_.assign(count, 0);
  expanded_.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (parsed_.objects[i].kind == ParsedObject::Kind::String) {
      state_[i] = State::Done;
      built_[i] = parsed_.objects[i].text;
      depth_[i] = 1;
      expanded_[i] = 1;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Objects the root never reaches are visited too, so a bad reference in one of them still
    // raises.
    if (state_[i] == State::New) Visit(i);
  }
  std::optional<std::size_t> root = parsed_.index.Find(parsed_.rootId);
  if (!root) throw NrbfError("root object " + std::to_string(parsed_.rootId) + " not in the stream", 1);
  // Each value of a stream without shared objects takes a byte at least; more values than bytes
  // means objects referenced over and over, which would make every walk over the value explode.
  if (expanded_[*root] > parsed_.size) {
    throw NrbfError("shared objects expand to more values than the stream has bytes", parsed_.objects[*root].offset);
  }
  return built_[*root];
}

std::size_t ReferenceResolver::Target(const PendingReference& reference) const {
  std::optional<std::size_t> found = parsed_.index.Find(reference.id);
  if (!found) throw NrbfError("dangling reference to object " + std::to_string(reference.id), reference.offset);
  return *found;
}

void ReferenceResolver::Visit(std::size_t index) {
  struct Frame {
    std::size_t index = 0;
    std::size_t next = 0;
  };
  std::vector<Frame> stack{{index, 0}};
  state_[index] = State::Open;
  while (!stack.empty()) {
    // The push_back below may move the frames, so frame must not be used after it; next is
    // advanced before.
    Frame& frame = stack.back();
    const ParsedObject& object = parsed_.objects[frame.index];
    if (frame.next == object.referenceCount) {
      Complete(frame.index);
      stack.pop_back();
      continue;
    }
    PendingReference& reference = parsed_.references[object.firstReference + frame.next++];
    std::size_t target = Target(reference);
    reference.target = static_cast<uint32_t>(target);
    // Open objects are those on the stack, so a reference to one leads back to itself.
    if (state_[target] == State::Open) {
      throw NrbfError("cyclic reference to object " + std::to_string(reference.id), reference.offset);
    }
    if (state_[target] == State::New) {
      state_[target] = State::Open;
      stack.push_back({target, 0});
    }
  }
}

void ReferenceResolver::Complete(std::size_t index) {
  ParsedObject& object = parsed_.objects[index];
  std::vector<ValuePtr>& values = object.values;
  int depth = 0;
  uint64_t expanded = 1;
  const ValuePtr& null = Value::Null();  // the parser's nulls are all this one: no need to look inside
  for (const ValuePtr& value : values) {
    if (value && value != null) {
      depth = 1;
      ++expanded;
    }
  }
  // A string counts depth 1 and size 1. An array holding it twice gets depth 2 and size 3, and an
  // array holding that one twice gets depth 3 and size 7.
  for (std::size_t i = 0; i < object.referenceCount; ++i) {
    const PendingReference& reference = parsed_.references[object.firstReference + i];
    values[reference.slot] = built_[reference.target];
    depth = std::max(depth, depth_[reference.target]);
    expanded = std::min(kExpansionCap, expanded + expanded_[reference.target]);
  }
  depth_[index] = depth + 1;
  expanded_[index] = expanded;
  if (depth_[index] > kMaxNesting) {
    throw NrbfError("objects nested deeper than " + std::to_string(kMaxNesting), object.offset);
  }
  if (object.kind == ParsedObject::Kind::Class) {
    // The layout and values are moved out of the parsed object, so a parsed stream can be resolved
    // only once.
    built_[index] = Value::Class(ClassValue(std::move(object.classLayout), std::move(values), object.inlined));
  } else {
    built_[index] = Value::Array(ArrayValue(std::move(object.arrayLayout), std::move(values)));
  }
  state_[index] = State::Done;
}

}  // namespace support::nrbf
