// Registers the renderers' fields, so that object templates carry them and copies keep their
// settings; sprites and font assets stay shared with the template.

#include "engine/assets/TypeRegistry.h"
#include "engine/render/MeshText.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

struct MeshTextFields {
  static void Describe(RecordBuilder<MeshText>& r) {
    r.Field("text", &MeshText::text_).Field("font", &MeshText::font_);
    r.Field("lineSpacing", &MeshText::lineSpacing_).Field("fontSize", &MeshText::fontSize_);
  }
};

namespace {

const RecordRegistration<SpriteRenderer> spriteRenderer("SpriteRenderer", [](auto& r) {
  r.Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
});
const RecordRegistration<MeshText> meshText("MeshText", MeshTextFields::Describe);

}  // namespace
}  // namespace engine
