#pragma once
// Per-renderer property values laid over the shared materials, so that many objects share one
// material (and one instanced draw) with values of their own. A plain value: a renderer keeps a
// copy of the block it is given. Writes are recorded in order under the property name, as material
// writes are, and values stay readable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/BoundedRecord.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetFloat(int32_t id, float value);
  void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetVector(int32_t id, Vector4 value);
  void SetVector(const std::string& name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  void SetColor(int32_t id, Color value);
  void SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetMatrix(int32_t id, const Matrix4x4& value);
  void SetMatrix(const std::string& name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }

  // None for a property never set.
  std::optional<float> GetFloat(int32_t id) const;
  std::optional<float> GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
  std::optional<Vector4> GetVector(int32_t id) const;
  std::optional<Vector4> GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
  std::optional<Color> GetColor(int32_t id) const;
  std::optional<Color> GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
  std::optional<Matrix4x4> GetMatrix(int32_t id) const;
  std::optional<Matrix4x4> GetMatrix(const std::string& name) const { return GetMatrix(Shader::PropertyToID(name)); }

  bool isEmpty() const { return floats_.empty() && vectors_.empty() && colors_.empty() && matrices_.empty(); }
  // Drops the values; the record of writes stays.
  void Clear();
  const std::vector<MaterialWrite>& Writes() const { return writes_; }

 private:
  void Record(MaterialWrite::Kind kind, int32_t id) { AppendBounded(writes_, {kind, Shader::PropertyName(id)}); }

  std::map<int32_t, float> floats_;
  std::map<int32_t, Vector4> vectors_;
  std::map<int32_t, Color> colors_;
  std::map<int32_t, Matrix4x4> matrices_;
  std::vector<MaterialWrite> writes_;
};

}  // namespace engine
