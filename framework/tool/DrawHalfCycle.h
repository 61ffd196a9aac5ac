#pragma once
// A flat ring sector rebuilt every frame: a fan from the object's centre to an arc of Radius
// lifted by InnerRadius, over angleDegree degrees in Segments pieces, turned so that the arc is
// centred on the object's facing. Fewer than one segment (or more than kMaxSegments) gives an
// empty mesh.

#include <cstdint>

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Behaviour.h"

class DrawHalfCycle : public engine::Behaviour {
 public:
  static constexpr int32_t kMaxSegments = 1 << 20;

  float Radius = 6;
  float InnerRadius = 1;
  float angleDegree = 360;
  int32_t Segments = 10;

  const engine::Ref<engine::Mesh>& mesh() const { return mesh_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::MeshFilter> meshFilter_;
  engine::Ref<engine::Mesh> mesh_;
};
