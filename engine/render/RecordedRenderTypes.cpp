// Templates name the recorded render components by the engine's type names.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// RunStopAction chooses by this field, so a system whose template stores 3 sends its stopped
// message, while one left at the default None does nothing further on a stop.
const RecordRegistration<ParticleSystem> particleSystem("ParticleSystem", [](auto& r) {
  r.Field("stopAction", &ParticleSystem::stopAction);
});
const RecordRegistration<ParticleSystemRenderer> particleRenderer("ParticleSystemRenderer", [](auto& r) {
  r.Field("sharedMaterial", &ParticleSystemRenderer::sharedMaterial);
});
// No fields are described, so only the type name is made known here.
const RecordRegistration<Animator> animator("Animator", [](auto&) {});
// sharedMaterials is inherited from MaterialRenderer, not declared in SkinnedMeshRenderer itself.
const RecordRegistration<SkinnedMeshRenderer> skinnedMesh("SkinnedMeshRenderer", [](auto& r) {
  r.Field("sharedMaterials", &SkinnedMeshRenderer::sharedMaterials);
});
const RecordRegistration<MeshRenderer> meshRenderer("MeshRenderer", [](auto& r) {
  r.Field("sharedMaterials", &MeshRenderer::sharedMaterials);
});

}  // namespace
}  // namespace engine
