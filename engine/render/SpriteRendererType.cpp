// Registers the sprite renderer's fields, so that object templates carry it and copies keep the
// sprite, which stays shared with the template.

#include "engine/assets/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

const RecordRegistration<SpriteRenderer> spriteRenderer("SpriteRenderer", [](auto& r) {
  r.Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
});

}  // namespace
}  // namespace engine
