// Registers the render components and their stored settings, so that scenes and object templates
// carry them (a "Cameras/Main Camera" object with its camera) and instantiation copies them.

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

const RecordRegistration<Camera> camera("Camera", [](auto& r) {
  r.Field("fieldOfView", &Camera::fieldOfView).Field("orthographic", &Camera::orthographic);
  r.Field("orthographicSize", &Camera::orthographicSize).Field("nearClipPlane", &Camera::nearClipPlane);
  r.Field("farClipPlane", &Camera::farClipPlane).Field("depth", &Camera::depth).Field("rect", &Camera::rect);
  r.Field("depthTextureMode", &Camera::depthTextureMode).Field("targetTexture", &Camera::targetTexture);
});

const RecordRegistration<LineRenderer> lineRenderer("LineRenderer", [](auto& r) {
  r.Field("startWidth", &LineRenderer::startWidth).Field("endWidth", &LineRenderer::endWidth);
  r.Field("numCapVertices", &LineRenderer::numCapVertices).Field("numCornerVertices", &LineRenderer::numCornerVertices);
  r.Field("useWorldSpace", &LineRenderer::useWorldSpace).Field("material", &LineRenderer::material);
});

const RecordRegistration<Animation> animation("Animation", [](auto& r) { r.Field("clips", &Animation::clips); });

const RecordRegistration<MeshFilter> meshFilter("MeshFilter", [](auto& r) { r.Field("mesh", &MeshFilter::mesh); });

}  // namespace
}  // namespace engine
