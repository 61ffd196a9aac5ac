/*
 * Keeps one process-wide table from event name to typed invokers and delivers events through it.
 * Send looks the name up, then offers the event to each component in turn; an invoker answers
 * false when the component is not of its type, and the next one is tried.
 */
#include "engine/scene/AnimationEvents.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Registration {
  std::type_index type;
  std::function<bool(Component&, const AnimationEvent&)> invoker;
};

std::map<std::string, std::vector<Registration>, std::less<>>& Table() {
  // Built on first use, so registrations made during static initialisation find it ready whatever
  // the order of the source files.
  static std::map<std::string, std::vector<Registration>, std::less<>> table;
  return table;
}

}  // namespace

void AnimationEvents::AddInvoker(std::type_index type, std::string name, Invoker invoker) {
  auto& registrations = Table()[std::move(name)];
  for (auto& registration : registrations) {
    if (registration.type == type) {
      registration.invoker = std::move(invoker);
      return;
    }
  }
  registrations.push_back({type, std::move(invoker)});
}

int32_t AnimationEvents::Send(SceneObject& object, const AnimationEvent& event) {
  auto found = Table().find(event.functionName);
  if (found == Table().end() || !object.IsAlive()) return 0;
  // A copy of both lists: a method may register events or change the object's components.
  const std::vector<Registration> registrations = found->second;
  LifeCycle::Guard guard(LifeCycle::Current());
  int32_t called = 0;
  for (const auto& component : object.GetComponents<Component>()) {
    if (!component) continue;
    for (const auto& registration : registrations) {
      try {
        if (registration.invoker(*component.Raw(), event)) {
          ++called;
          // One call per component: with a base and a derived type both registered under the name,
          // a derived component gets whichever was registered first.
          break;
        }
      } catch (const std::exception& e) {
        Log::Error(e.what(), component.Raw());
        // A method that threw was still called, so it counts and no further registration is tried.
        ++called;
        break;
      } catch (...) {
        Log::Error("unknown exception in an animation event", component.Raw());
        ++called;
        break;
      }
    }
  }
  return called;
}

}  // namespace engine
