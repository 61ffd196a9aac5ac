/*
 * Stores shader property values in one map per type, keyed by property id. A setter overwrites the
 * value and then records the write; a getter looks only in the map of its own type, so a float and
 * a colour under one id do not affect each other.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
namespace {

// Goes through find, so a read adds no entry and a missing id stays distinct from a stored zero.
template <class Map>
auto Lookup(const Map& map, int32_t id) -> std::optional<typename Map::mapped_type> {
  const auto found = map.find(id);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void MaterialPropertyBlock::SetFloat(int32_t id, float value) {
  floats_[id] = value;
  Record(MaterialWrite::Kind::Float, id);
}

void MaterialPropertyBlock::SetVector(int32_t id, Vector4 value) {
  vectors_[id] = value;
  Record(MaterialWrite::Kind::Vector, id);
}

void MaterialPropertyBlock::SetColor(int32_t id, Color value) {
  colors_[id] = value;
  Record(MaterialWrite::Kind::Color, id);
}

void MaterialPropertyBlock::SetMatrix(int32_t id, const Matrix4x4& value) {
  matrices_[id] = value;
  Record(MaterialWrite::Kind::Matrix, id);
}

std::optional<float> MaterialPropertyBlock::GetFloat(int32_t id) const { return Lookup(floats_, id); }
std::optional<Vector4> MaterialPropertyBlock::GetVector(int32_t id) const { return Lookup(vectors_, id); }
std::optional<Color> MaterialPropertyBlock::GetColor(int32_t id) const { return Lookup(colors_, id); }
std::optional<Matrix4x4> MaterialPropertyBlock::GetMatrix(int32_t id) const { return Lookup(matrices_, id); }

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  colors_.clear();
  matrices_.clear();
}

}  // namespace engine
