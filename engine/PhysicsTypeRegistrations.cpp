// Registers the shaped colliders and their stored settings, so that object templates carry them
// and instantiation copies them.

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

const RecordRegistration<SphereCollider> sphere("SphereCollider", [](auto& r) {
  r.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
});

const RecordRegistration<CapsuleCollider> capsule("CapsuleCollider", [](auto& r) {
  r.Field("center", &CapsuleCollider::center).Field("radius", &CapsuleCollider::radius);
  r.Field("height", &CapsuleCollider::height).Field("direction", &CapsuleCollider::direction);
});

const RecordRegistration<BoxCollider> box("BoxCollider", [](auto& r) {
  r.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
});

}  // namespace
}  // namespace engine
