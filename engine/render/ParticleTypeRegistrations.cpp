// Templates name the particle components by the engine's type names.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

const RecordRegistration<ParticleSystem> particleSystem("ParticleSystem", [](auto&) {});
const RecordRegistration<ParticleSystemRenderer> particleRenderer("ParticleSystemRenderer", [](auto& r) {
  r.Field("sharedMaterial", &ParticleSystemRenderer::sharedMaterial);
});

}  // namespace
}  // namespace engine
