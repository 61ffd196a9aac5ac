#pragma once
// The methods of a component type that animation events may call, by name. An event goes to the
// method of its name that takes the event's kind of argument, else to one of that name that takes
// none. Overloads of one name are told apart by the registering call (Text, Float, Int).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/events/AnimationEventReceiver.h"

namespace engine {

template <class T>
class AnimationEventTable {
 public:
  AnimationEventTable& None(std::string name, void (T::*method)()) {
    return Add(std::move(name), kNone, [method](T& target, const AnimationEventArgument&) { (target.*method)(); });
  }
  AnimationEventTable& Text(std::string name, void (T::*method)(std::string_view)) {
    return Add(std::move(name), kText, [method](T& target, const AnimationEventArgument& argument) {
      (target.*method)(std::get<std::string>(argument));
    });
  }
  AnimationEventTable& Float(std::string name, void (T::*method)(float)) {
    return Add(std::move(name), kFloat, [method](T& target, const AnimationEventArgument& argument) {
      (target.*method)(std::get<float>(argument));
    });
  }
  AnimationEventTable& Int(std::string name, void (T::*method)(int32_t)) {
    return Add(std::move(name), kInt, [method](T& target, const AnimationEventArgument& argument) {
      (target.*method)(std::get<int32_t>(argument));
    });
  }

  bool Dispatch(T& target, std::string_view functionName, const AnimationEventArgument& argument) const {
    const Entry* fallback = nullptr;
    for (const Entry& entry : entries_) {
      if (entry.name != functionName) continue;
      if (entry.kind == argument.index()) {
        entry.call(target, argument);
        return true;
      }
      if (entry.kind == kNone && !fallback) fallback = &entry;
    }
    if (!fallback) return false;
    fallback->call(target, argument);
    return true;
  }

 private:
  // The variant's indices.
  static constexpr size_t kNone = 0, kText = 1, kFloat = 2, kInt = 3;

  struct Entry {
    std::string name;
    size_t kind;
    std::function<void(T&, const AnimationEventArgument&)> call;
  };

  AnimationEventTable& Add(std::string name, size_t kind, std::function<void(T&, const AnimationEventArgument&)> call) {
    entries_.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
