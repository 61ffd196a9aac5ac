// The battle's visual and camera effects, registered so that object templates carry them with the
// values the templates set.

#include "battle/effects/BossDeathLightEffect.h"
#include "battle/effects/CanYingEffect.h"
#include "battle/effects/EdgeDetection.h"
#include "battle/effects/Edge_Camera.h"
#include "battle/effects/EffectControl.h"
#include "battle/effects/GhostEffect.h"
#include "battle/effects/GhostItem.h"
#include "battle/effects/PostEffectCamera.h"
#include "battle/effects/ThreeOneShakeLight.h"
#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using engine::RecordRegistration;

// The strings are the keys under which templates store the values, so renaming a member must leave
// its string alone. The materials, trail and frame counter are left out because Start and
// ShowCanying fill them.
const RecordRegistration<GhostEffect> ghostEffect("GhostEffect", [](auto& r) {
  r.Field("curShader", &GhostEffect::curShader).Field("m_Alpha", &GhostEffect::m_Alpha);
  r.Field("m_CanYinCount", &GhostEffect::m_CanYinCount).Field("m_FrameRange", &GhostEffect::m_FrameRange);
});
// StartEffect overwrites the alpha of m_startCol with its argument, so a template decides just the
// red, green and blue of that colour.
const RecordRegistration<GhostItem> ghostItem("GhostItem", [](auto& r) {
  r.Field("m_targerCol", &GhostItem::m_targerCol).Field("m_startCol", &GhostItem::m_startCol);
});
// The ghost shader is not a template value: Start loads it from a fixed path. These three are read
// while copies are made, so a change applies from the next copy on.
const RecordRegistration<CanYingEffect> canYingEffect("CanYingEffect", [](auto& r) {
  r.Field("duration", &CanYingEffect::duration).Field("interval", &CanYingEffect::interval);
  r.Field("m_startAlpha", &CanYingEffect::m_startAlpha);
});
const RecordRegistration<ThreeOneShakeLight> shakeLight("ThreeOneShakeLight", [](auto& r) {
  r.Field("m_Orits", &ThreeOneShakeLight::m_Orits).Field("m_Endts", &ThreeOneShakeLight::m_Endts);
  r.Field("m_orlScal", &ThreeOneShakeLight::m_orlScal);
});
// The speed defaults to 0, which holds the timer still, so a template has to set it. With speed 2
// and EffectTime 1.7 the light lasts about 0.85 seconds.
const RecordRegistration<BossDeathLightEffect> bossLight("BossDeathLightEffect", [](auto& r) {
  r.Field("m_ScalSpeed", &BossDeathLightEffect::m_ScalSpeed).Field("m_RotateSpeed", &BossDeathLightEffect::m_RotateSpeed);
  r.Field("EffectTime", &BossDeathLightEffect::EffectTime);
});
// Left at its default of false, `b` switches the listed objects off.
const RecordRegistration<EffectControl> effectControl("EffectControl", [](auto& r) {
  r.Field("T", &EffectControl::T).Field("b", &EffectControl::b);
});
// These need to be in place before Awake, which copies the colours and thresholds into the
// material once.
const RecordRegistration<Edge_Camera> edgeCamera("Edge_Camera", [](auto& r) {
  r.Field("edgeShader", &Edge_Camera::edgeShader).Field("edgeColor", &Edge_Camera::edgeColor);
  r.Field("nonEdgeColor", &Edge_Camera::nonEdgeColor).Field("sampleRange", &Edge_Camera::sampleRange);
  r.Field("normalDiffThreshold", &Edge_Camera::normalDiffThreshold);
  r.Field("depthDiffThreshold", &Edge_Camera::depthDiffThreshold);
});
// The material is left out because EdgeDetectMat makes it from the shader on demand.
const RecordRegistration<EdgeDetection> edgeDetection("EdgeDetection", [](auto& r) {
  r.Field("MEdgeDetectShader", &EdgeDetection::MEdgeDetectShader).Field("MEdgesOnly", &EdgeDetection::MEdgesOnly);
  r.Field("MEdgesMutiple", &EdgeDetection::MEdgesMutiple).Field("MEdgeColor", &EdgeDetection::MEdgeColor);
  r.Field("MBackGroundColor", &EdgeDetection::MBackGroundColor);
});
// The camera and the stencil texture are found or made in Awake. A width or height below 1 means
// no stencil texture, and OnPostRender then does nothing.
const RecordRegistration<PostEffectCamera> postEffectCamera("PostEffectCamera", [](auto& r) {
  r.Field("outlineShader", &PostEffectCamera::outlineShader).Field("outlineMaterial", &PostEffectCamera::outlineMaterial);
  r.Field("bloomShader", &PostEffectCamera::bloomShader).Field("bloomMaterial", &PostEffectCamera::bloomMaterial);
  r.Field("stencilMat", &PostEffectCamera::stencilMat).Field("OutlineColor", &PostEffectCamera::OutlineColor);
  r.Field("BloomColor", &PostEffectCamera::BloomColor).Field("BloomScale", &PostEffectCamera::BloomScale);
  r.Field("downSample", &PostEffectCamera::downSample).Field("blurRadius", &PostEffectCamera::blurRadius);
  r.Field("iteration", &PostEffectCamera::iteration);
  r.Field("RenderTextureWidth", &PostEffectCamera::RenderTextureWidth);
  r.Field("RenderTextureHeight", &PostEffectCamera::RenderTextureHeight);
});

}  // namespace
