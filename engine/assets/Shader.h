#pragma once
// A shader by name; whether this device supports it is part of the content.

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Shader final : public Asset {
 public:
  static constexpr int32_t kGeometryQueue = 2000;

  explicit Shader(std::string name, bool supported = true, int32_t renderQueue = kGeometryQueue)
      : Asset(std::move(name)), supported_(supported), renderQueue_(renderQueue) {}

  bool IsSupported() const { return supported_; }
  int32_t RenderQueue() const { return renderQueue_; }

 private:
  bool supported_ = true;
  int32_t renderQueue_ = kGeometryQueue;
};

}  // namespace engine
