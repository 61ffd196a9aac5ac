#pragma once
// A material as stored in content: its shader's name, render queue, keywords and named properties.
// Writes through the setters are recorded in order (the newest few thousand) (nothing draws, so the record is what tests of
// effects read); direct edits of the property maps, as content decoding does, are not.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture.h"
#include "engine/core/BoundedRecord.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// One recorded write of a material: the property's name, or "renderQueue", or "shader".
struct MaterialWrite {
  enum class Kind { Float, Color, RenderQueue, Vector, Texture, Shader };
  Kind kind = Kind::Float;
  std::string property;
};

class Material final : public Asset {
 public:
  // -1: the shader's own queue.
  static constexpr int32_t kQueueFromShader = -1;

  explicit Material(std::string name, std::string shaderName = {}) : Asset(std::move(name)), shaderName_(std::move(shaderName)) {}

  // A new material of the shader, named after it, on the shader's own queue.
  explicit Material(const Shader& shader) : Material(shader.GetName(), shader.GetName()) {}

  // A copy of the source's shader, queue, properties and keywords under a name of its own; its
  // record of writes starts empty, so a copy's writes never show on the source.
  Material(const Material& source, std::string name)
      : Asset(std::move(name)),
        shaderName_(source.shaderName_),
        renderQueue_(source.renderQueue_),
        floats_(source.floats_),
        colors_(source.colors_),
        vectors_(source.vectors_),
        textures_(source.textures_),
        keywords_(source.keywords_) {}

  static constexpr const char* kMainTexture = "_MainTex";

  const std::string& ShaderName() const { return shaderName_; }
  // The render queue is kept, as with the engine's own materials given a new shader.
  void SetShader(const Shader& shader) {
    shaderName_ = shader.GetName();
    AppendBounded(writes_, {MaterialWrite::Kind::Shader, "shader"});
  }
  int32_t RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int32_t queue) {
    renderQueue_ = queue;
    AppendBounded(writes_, {MaterialWrite::Kind::RenderQueue, "renderQueue"});
  }
  void SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    AppendBounded(writes_, {MaterialWrite::Kind::Float, name});
  }
  void SetColor(const std::string& name, Color value) {
    colors_[name] = value;
    AppendBounded(writes_, {MaterialWrite::Kind::Color, name});
  }
  void SetVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
    AppendBounded(writes_, {MaterialWrite::Kind::Vector, name});
  }
  void SetTexture(const std::string& name, Ref<Texture> value) {
    textures_[name] = std::move(value);
    AppendBounded(writes_, {MaterialWrite::Kind::Texture, name});
  }
  Ref<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Ref<Texture> value) { SetTexture(kMainTexture, std::move(value)); }
  // 0, clear (0, 0, 0, 0), zero and empty for a property the material lacks.
  float GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
  }
  Color GetColor(const std::string& name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? Color(0, 0, 0, 0) : found->second;
  }
  Vector4 GetVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? Vector4() : found->second;
  }
  Ref<Texture> GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? Ref<Texture>() : found->second;
  }
  const std::vector<MaterialWrite>& Writes() const { return writes_; }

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
  std::vector<MaterialWrite> writes_;
};

}  // namespace engine
