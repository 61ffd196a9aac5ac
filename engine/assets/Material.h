#pragma once
// A material as stored in content: its shader's name, render queue, keywords and named properties.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material final : public Asset {
 public:
  // -1: the shader's own queue.
  static constexpr int32_t kQueueFromShader = -1;

  explicit Material(std::string name, std::string shaderName = {}) : Asset(std::move(name)), shaderName_(std::move(shaderName)) {}

  const std::string& ShaderName() const { return shaderName_; }
  int32_t RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }

  std::map<std::string, float>& Floats() { return floats_; }
  const std::map<std::string, float>& Floats() const { return floats_; }
  std::map<std::string, Color>& Colors() { return colors_; }
  const std::map<std::string, Color>& Colors() const { return colors_; }
  std::map<std::string, Vector4>& Vectors() { return vectors_; }
  const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
  // Textures by property name ("_MainTex").
  std::map<std::string, Ref<Texture>>& Textures() { return textures_; }
  const std::map<std::string, Ref<Texture>>& Textures() const { return textures_; }
  std::vector<std::string>& Keywords() { return keywords_; }
  const std::vector<std::string>& Keywords() const { return keywords_; }

 private:
  std::string shaderName_;
  int32_t renderQueue_ = kQueueFromShader;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, Ref<Texture>> textures_;
  std::vector<std::string> keywords_;
};

}  // namespace engine
