#pragma once
// Base of the texture assets: a size in texels and how the sampler filters them (recorded).

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// The engine's numbering.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Asset {
 public:
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;

 protected:
  Texture(std::string name, int32_t width, int32_t height) : Asset(std::move(name)), width_(width), height_(height) {}

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace engine
