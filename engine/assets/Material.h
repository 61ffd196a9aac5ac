#pragma once
// A material as stored in content: its shader's name, render queue, keywords and named properties.
// Writes through the setters are recorded in order (the newest few thousand; nothing draws, so the record is what tests of
// effects read); direct edits of the property maps, as content decoding does, are not. Properties
// go by name or by the shader property id of the name (Shader::PropertyToID); both reach the same
// value and are recorded under the name.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/HideFlags.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture.h"
#include "engine/core/BoundedRecord.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

// One recorded write of a material: the property's name, "renderQueue", "shader", or the keyword
// switched.
struct MaterialWrite {
  enum class Kind { Float, Color, RenderQueue, Vector, Matrix, Texture, EnableKeyword, DisableKeyword, Shader };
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
  // A copy of another material's name, shader, queue, keywords, instancing and properties; its
  // record of writes starts empty and its hide flags at none.
  explicit Material(const Material& source);
  Material& operator=(const Material&) = delete;

  HideFlags hideFlags = HideFlags::None;
  bool enableInstancing = false;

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
  void SetFloat(int32_t id, float value) { SetFloat(Shader::PropertyName(id), value); }
  void SetColor(int32_t id, Color value) { SetColor(Shader::PropertyName(id), value); }
  void SetVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
    AppendBounded(writes_, {MaterialWrite::Kind::Vector, name});
  }
  void SetVector(int32_t id, Vector4 value) { SetVector(Shader::PropertyName(id), value); }
  void SetMatrix(const std::string& name, const Matrix4x4& value) {
    matrices_[name] = value;
    AppendBounded(writes_, {MaterialWrite::Kind::Matrix, name});
  }
  void SetMatrix(int32_t id, const Matrix4x4& value) { SetMatrix(Shader::PropertyName(id), value); }
  void SetTexture(const std::string& name, Ref<Texture> value) {
    textures_[name] = std::move(value);
    AppendBounded(writes_, {MaterialWrite::Kind::Texture, name});
  }
  void SetTexture(int32_t id, Ref<Texture> value) { SetTexture(Shader::PropertyName(id), std::move(value)); }
  Ref<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Ref<Texture> value) { SetTexture(kMainTexture, std::move(value)); }

  // 0 and clear (0, 0, 0, 0) for a property the material lacks.
  float GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
  }
  Color GetColor(const std::string& name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? Color(0, 0, 0, 0) : found->second;
  }
  // Zero for a property the material lacks; an empty handle for a missing texture.
  Vector4 GetVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? Vector4() : found->second;
  }
  Matrix4x4 GetMatrix(const std::string& name) const {
    const auto found = matrices_.find(name);
    return found == matrices_.end() ? Matrix4x4() : found->second;
  }
  Ref<Texture> GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? Ref<Texture>() : found->second;
  }

  // Keywords are a set: enabling one twice keeps one; each call is recorded.
  void EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
    AppendBounded(writes_, {MaterialWrite::Kind::EnableKeyword, keyword});
  }
  void DisableKeyword(const std::string& keyword) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
    AppendBounded(writes_, {MaterialWrite::Kind::DisableKeyword, keyword});
  }
  bool IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
  }
  const std::vector<MaterialWrite>& Writes() const { return writes_; }

  std::map<std::string, float>& Floats() { return floats_; }
  const std::map<std::string, float>& Floats() const { return floats_; }
  std::map<std::string, Color>& Colors() { return colors_; }
  const std::map<std::string, Color>& Colors() const { return colors_; }
  std::map<std::string, Vector4>& Vectors() { return vectors_; }
  const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
  std::map<std::string, Matrix4x4>& Matrices() { return matrices_; }
  const std::map<std::string, Matrix4x4>& Matrices() const { return matrices_; }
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
  std::map<std::string, Matrix4x4> matrices_;
  std::map<std::string, Ref<Texture>> textures_;
  std::vector<std::string> keywords_;
  std::vector<MaterialWrite> writes_;
};

inline Material::Material(const Material& source)
    : Asset(source.GetName()),
      enableInstancing(source.enableInstancing),
      shaderName_(source.shaderName_),
      renderQueue_(source.renderQueue_),
      floats_(source.floats_),
      colors_(source.colors_),
      vectors_(source.vectors_),
      matrices_(source.matrices_),
      textures_(source.textures_),
      keywords_(source.keywords_) {}

}  // namespace engine
