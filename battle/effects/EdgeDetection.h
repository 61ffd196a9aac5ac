#pragma once
// Edge detection on colour, blended between the image and the edges alone. Without a material (no
// shader, or one the device does not support) the image is copied unchanged.

#include "battle/effects/BasePostEffect.h"
#include "engine/math/Color.h"
#include "engine/render/CameraMessages.h"

class EdgeDetection : public BasePostEffect, public engine::ImageEffect {
 public:
  engine::Ref<engine::Shader> MEdgeDetectShader;
  engine::Ref<engine::Material> _edgeDetectMat;
  float MEdgesOnly = 0;
  float MEdgesMutiple = 1;
  engine::Color MEdgeColor = engine::Color::Black();
  engine::Color MBackGroundColor = engine::Color::White();

  const engine::Ref<engine::Material>& EdgeDetectMat();

  void OnRenderImage(const engine::Ref<engine::RenderTexture>& source,
                     const engine::Ref<engine::RenderTexture>& destination) override;
};
