#pragma once
// Edge detection from the camera's depth and normals texture. The material is made from the edge
// shader once, at creation, with the colours and thresholds of that moment; later field changes do
// not reach it. Without an edge shader the image is copied unchanged, and the missing shader is
// logged once, at creation.

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/CameraMessages.h"
#include "engine/scene/Behaviour.h"

class Edge_Camera : public engine::Behaviour, public engine::ImageEffect {
 public:
  static constexpr const char* kNoShaderError = "Edge_Camera: no edge shader, the image is copied unchanged";

  engine::Ref<engine::Shader> edgeShader;
  engine::Ref<engine::Material> edgeEffectMaterial;
  engine::Color edgeColor = engine::Color::Black();
  engine::Color nonEdgeColor = engine::Color::White();
  float sampleRange = 1;
  float normalDiffThreshold = 0.2f;
  float depthDiffThreshold = 2;

  void OnRenderImage(const engine::Ref<engine::RenderTexture>& source,
                     const engine::Ref<engine::RenderTexture>& destination) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
