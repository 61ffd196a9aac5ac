#pragma once
// A shader by name; whether this device supports it is part of the content. Find looks among the
// shaders the player always holds, which the host and tests register for the running world.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class Shader final : public Asset {
 public:
  static constexpr int32_t kGeometryQueue = 2000;

  explicit Shader(std::string name, bool supported = true, int32_t renderQueue = kGeometryQueue)
      : Asset(std::move(name)), supported_(supported), renderQueue_(renderQueue) {}

  // Null for a name nobody registered.
  static Ref<Shader> Find(std::string_view name);
  // A later shader of the same name replaces the earlier one.
  static void Register(Ref<Shader> shader);

  // The run's stable id of a property name: the same name always gives the same id, different
  // names different ids (ids are never reused). Materials and property blocks take either form.
  static int32_t PropertyToID(std::string_view name);
  // The name of an id PropertyToID gave; empty for any other number.
  static std::string PropertyName(int32_t id);

  bool IsSupported() const { return supported_; }
  int32_t RenderQueue() const { return renderQueue_; }

 private:
  bool supported_ = true;
  int32_t renderQueue_ = kGeometryQueue;
};

}  // namespace engine
