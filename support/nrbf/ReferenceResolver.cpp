#include "support/nrbf/ReferenceResolver.h"

#include <algorithm>
#include <optional>
#include <string>

#include "support/nrbf/Limits.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

namespace {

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

std::size_t ReferenceResolver::Target(const Slot& slot) const {
  std::optional<std::size_t> found = parsed_.index.Find(slot.reference);
  if (!found) throw NrbfError("dangling reference to object " + std::to_string(slot.reference), slot.offset);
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
    Frame& frame = stack.back();
    ParsedObject& object = parsed_.objects[frame.index];
    if (frame.next == object.slots.size()) {
      Complete(frame.index);
      stack.pop_back();
      continue;
    }
    Slot& slot = object.slots[frame.next++];
    if (slot.value) continue;
    std::size_t target = Target(slot);
    slot.target = static_cast<uint32_t>(target);
    if (state_[target] == State::Open) {
      throw NrbfError("cyclic reference to object " + std::to_string(slot.reference), slot.offset);
    }
    if (state_[target] == State::New) {
      state_[target] = State::Open;
      stack.push_back({target, 0});
    }
  }
}

void ReferenceResolver::Complete(std::size_t index) {
  ParsedObject& object = parsed_.objects[index];
  std::vector<ValuePtr> values;
  values.reserve(object.slots.size());
  int depth = 0;
  uint64_t expanded = 1;
  for (Slot& slot : object.slots) {
    if (slot.value) {
      if (!slot.value->IsNull()) {
        depth = std::max(depth, 1);
        ++expanded;
      }
      values.push_back(std::move(slot.value));
      continue;
    }
    std::size_t target = slot.target;
    values.push_back(built_[target]);
    depth = std::max(depth, depth_[target]);
    expanded = std::min(kExpansionCap, expanded + expanded_[target]);
  }
  depth_[index] = depth + 1;
  expanded_[index] = expanded;
  if (depth_[index] > kMaxNesting) {
    throw NrbfError("objects nested deeper than " + std::to_string(kMaxNesting), object.offset);
  }
  if (object.kind == ParsedObject::Kind::Class) {
    built_[index] = Value::Class(ClassValue(std::move(object.classLayout), std::move(values), object.inlined));
  } else {
    built_[index] = Value::Array(ArrayValue(std::move(object.arrayLayout), std::move(values)));
  }
  object.slots = {};
  state_[index] = State::Done;
}

}  // namespace support::nrbf
