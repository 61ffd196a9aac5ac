#pragma once
// A glowing outline of the objects marked in the stencil, with bloom. After a camera that renders
// into a texture has rendered, the stencil-marked objects' mask is drawn into the stencil texture;
// the image is then processed in a fixed order of draws:
//   A: the outline of the source (A bound and cleared first);
//   B, C: the source copied to B, B to C with bloom pass 0, C to the destination with pass 1 (the
//   final pass overwrites it: the order is kept as it is), then `iteration` blur rounds C to B to C
//   with pass 1 ("_BlurRadius" is set after the first pass, which uses the previous value);
//   A to the destination with bloom pass 2, C reaching it as "_BloomTex".
// The three temporaries are given back in the same frame; the stencil texture is allocated at
// creation (also when Init switched the component off) and given back when it is destroyed.

#include <cstdint>

#include "battle/effects/PostEffectsBase.h"
#include "engine/math/Color.h"
#include "engine/render/CameraMessages.h"
#include "engine/render/RenderTexture.h"

class PostEffectCamera : public PostEffectsBase, public engine::PostRenderMessage, public engine::ImageEffect {
 public:
  static constexpr const char* kNoCameraError = "OnPostRender please check camera is null";
  // Blur rounds beyond this are not drawn: a template value must not stall the frame.
  static constexpr int32_t kMaxIterations = 64;

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Material> stencilMat;
  engine::Ref<engine::RenderTexture> stencilTex;
  engine::Color OutlineColor = engine::Color::Black();
  engine::Color BloomColor;
  float BloomScale = 0;
  int32_t downSample = 2;  // a template value nothing reads
  float blurRadius = 1;
  int32_t iteration = 2;
  int32_t RenderTextureWidth = 1024;
  int32_t RenderTextureHeight = 1024;

  void OnPostRender() override;
  void OnRenderImage(const engine::Ref<engine::RenderTexture>& source,
                     const engine::Ref<engine::RenderTexture>& destination) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
