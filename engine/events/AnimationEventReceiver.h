#pragma once
// Animation events call a method of the object's components by name, with one argument of the
// event (a text, a float, an int) or none. A component that has such methods implements this,
// usually through an AnimationEventTable of its type.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AnimationEventArgument = std::variant<std::monostate, std::string, float, int32_t>;

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Runs the method of that name; false when the component has none that fits.
  virtual bool ReceiveAnimationEvent(std::string_view functionName, const AnimationEventArgument& argument) = 0;
};

}  // namespace engine
