/*
 * Draws edges with a material built once in Awake, and asks the camera for the depth and normals
 * texture while the component is enabled. OnRenderImage just applies that material.
 */
#include "battle/effects/Edge_Camera.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/MyDebuger.h"

using engine::Ref;

void Edge_Camera::Awake() {
  // Returning here leaves edgeEffectMaterial empty, which OnRenderImage relies on for its plain
  // copy.
  if (!edgeShader) {
    MyDebuger::LogError(kNoShaderError, this);
    return;
  }
  edgeEffectMaterial = Ref<engine::Material>(std::make_shared<engine::Material>(*edgeShader));
  edgeEffectMaterial->SetColor("_EdgeColor", edgeColor);
  edgeEffectMaterial->SetColor("_NonEdgeColor", nonEdgeColor);
  edgeEffectMaterial->SetFloat("_SampleRange", sampleRange);
  edgeEffectMaterial->SetFloat("_NormalDiffThreshold", normalDiffThreshold);
  edgeEffectMaterial->SetFloat("_DepthDiffThreshold", depthDiffThreshold);
}

void Edge_Camera::OnEnable() {
  if (Ref<engine::Camera> camera = GetComponent<engine::Camera>()) {
    camera->depthTextureMode = engine::DepthTextureMode::DepthNormals;
  }
}

// Sets the mode to None and does not restore an earlier one, so another component on this camera
// that needs depth must set its own mode again.
void Edge_Camera::OnDisable() {
  if (Ref<engine::Camera> camera = GetComponent<engine::Camera>()) camera->depthTextureMode = engine::DepthTextureMode::None;
}

void Edge_Camera::OnRenderImage(const Ref<engine::RenderTexture>& source, const Ref<engine::RenderTexture>& destination) {
  // An empty material draws a plain copy.
  engine::Graphics::Blit(source, destination, edgeEffectMaterial);
}
