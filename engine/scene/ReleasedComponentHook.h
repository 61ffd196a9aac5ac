#pragma once
// Called for every component as it is destroyed, after its destroy callback. Components hold other
// engine objects through strong handles, so two components that refer to each other (or one that
// refers to itself) would keep each other's memory for ever; the layer that knows a component's
// reference fields installs a hook that drops them.

namespace engine {

class Component;

using ReleasedComponentHook = void (*)(Component& component);

void SetReleasedComponentHook(ReleasedComponentHook hook);
ReleasedComponentHook GetReleasedComponentHook();

}  // namespace engine
