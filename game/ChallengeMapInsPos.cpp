/*
 * Registers the component's fields with the engine and, at start, walks the children of parent_Ts
 * once to index and colour them. Without a parent the map stays empty.
 */
#include "game/ChallengeMapInsPos.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace {

const engine::RecordRegistration<ChallengeMapInsPos> registration("ChallengeMapInsPos", [](auto& r) {
  r.Field("parent_Ts", &ChallengeMapInsPos::parent_Ts).Field("heng", &ChallengeMapInsPos::heng);
  r.Field("shu", &ChallengeMapInsPos::shu);
});

}  // namespace

void ChallengeMapInsPos::Start() {
  allMapBoxDic.clear();
  if (!parent_Ts) return;
  for (int32_t i = 0; i < parent_Ts->childCount(); ++i) {
    engine::Ref<engine::Transform> box = parent_Ts->GetChild(i);
    allMapBoxDic.add(box->sceneObject()->GetName(), box);
    engine::Ref<engine::MeshRenderer> renderer = box->GetComponent<engine::MeshRenderer>();
    // The box is already indexed here, and it still uses up its i, so the colours of the boxes
    // after it do not shift.
    if (!renderer) continue;
    if (engine::Ref<engine::Material> material = renderer->material()) {
      material->Colors()["_Color"] = i % 2 == 0 ? engine::Color::White() : engine::Color::Grey();
    }
  }
}
