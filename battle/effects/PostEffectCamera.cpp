/*
 * Combines an outline and a bloom over the camera image. Awake makes a stencil texture,
 * OnPostRender fills it from the camera's target and hands it to both materials, and OnRenderImage
 * uses those materials to build the outline image, blur the bloom image and join the two.
 */
#include "battle/effects/PostEffectCamera.h"

#include <algorithm>
#include <string>

#include "engine/render/Graphics.h"
#include "framework/MyDebuger.h"

using engine::Graphics;
using engine::Ref;
using engine::RenderTexture;

namespace {

const engine::Color kTransparent(0, 0, 0, 0);

}  // namespace

void PostEffectCamera::Awake() {
  Init();
  camera = GetComponent<engine::Camera>();
  // A texture needs at least one pixel each way; returning leaves stencilTex empty, which the
  // other methods test for.
  if (RenderTextureWidth < 1 || RenderTextureHeight < 1) {
    MyDebuger::LogError("PostEffectCamera: no stencil texture of " + std::to_string(RenderTextureWidth) + " x " +
                            std::to_string(RenderTextureHeight),
                        this);
    return;
  }
  stencilTex = RenderTexture::Create(RenderTextureWidth, RenderTextureHeight);
}

void PostEffectCamera::OnDestroy() {
  if (RenderTexture* texture = stencilTex.Get()) {
    texture->Release();
    engine::Object::Destroy(stencilTex);
  }
  stencilTex = {};
}

void PostEffectCamera::OnPostRender() {
  if (!camera) {
    MyDebuger::LogError(kNoCameraError, this);
    return;
  }
  const Ref<RenderTexture> target = camera->targetTexture;
  if (!target || !stencilTex) return;
  if (outlineMaterial) outlineMaterial->SetTexture("_StencilTex", stencilTex);
  if (bloomMaterial) bloomMaterial->SetTexture("_StencilTex", stencilTex);
  Graphics::SetRenderTarget(stencilTex);
  engine::GL::Clear(true, true, kTransparent);
  // Pairs the stencil texture's colour with the target's depth buffer, so the draw can test
  // against what the scene left there. The clear comes first because clearing after this would
  // wipe the target's own depth.
  Graphics::SetRenderTarget(stencilTex->colorBuffer(), target->depthBuffer());
  Graphics::Blit(target, stencilMat);
}

void PostEffectCamera::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  if (!source) return;
  const int32_t width = source->Width();
  const int32_t height = source->Height();
  const engine::RenderTextureFormat format = source->format();

  const Ref<RenderTexture> a = RenderTexture::GetTemporary(width, height, 0, format);
  Graphics::SetRenderTarget(a);
  // A temporary texture may still hold an earlier user's pixels.
  engine::GL::Clear(true, true, kTransparent);
  if (outlineMaterial) outlineMaterial->SetColor("_EdgeColor", OutlineColor);
  Graphics::Blit(source, a, outlineMaterial);

  const Ref<RenderTexture> b = RenderTexture::GetTemporary(width, height, 0, format);
  const Ref<RenderTexture> c = RenderTexture::GetTemporary(width, height, 0, format);
  Graphics::Blit(source, b);
  Graphics::Blit(b, c, bloomMaterial, 0);
  Graphics::Blit(c, destination, bloomMaterial, 1);
  if (bloomMaterial) bloomMaterial->SetFloat("_BlurRadius", blurRadius);

  // Each round blurs c into b and back, so the result ends in c whatever the count. Zero or a
  // negative iteration runs no round and leaves c as pass 0 made it.
  const int32_t rounds = std::min(iteration, kMaxIterations);
  for (int32_t i = 0; i < rounds; ++i) {
    Graphics::Blit(c, b, bloomMaterial, 1);
    Graphics::Blit(b, c, bloomMaterial, 1);
  }

  if (bloomMaterial) {
    bloomMaterial->SetTexture("_BloomTex", c);
    bloomMaterial->SetColor("_BloomColor", BloomColor);
    bloomMaterial->SetFloat("_BloomScale", BloomScale);
  }
  Graphics::Blit(a, destination, bloomMaterial, 2);

  // Released after the last draw that reads them, since the pool may hand them out again at once.
  // The early return above comes before any is taken.
  RenderTexture::ReleaseTemporary(a);
  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(c);
}
