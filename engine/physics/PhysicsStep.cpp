/*
 * Finds the colliders that touch in this step and reports the difference from the step before
 * through a ContactSink. Run tests the scanned colliders pair by pair, exchanges the new map for
 * the stored one, then sends exits ahead of enters and stays. Send turns each pair into two calls,
 * one for each side's object, in trigger or collision form.
 */
#include "engine/physics/PhysicsStep.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/PerWorld.h"
#include "engine/core/RunningWorld.h"
#include "engine/physics/ColliderScan.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {
namespace {

// The shapes are those of the last step in which the pair touched, so an exit record describes
// that contact and not the separated positions.
struct ContactPair {
  Ref<Collider> first;  // the earlier made
  Ref<Collider> second;
  ColliderShape firstShape;
  ColliderShape secondShape;
  bool trigger = false;
};

using PairKey = std::pair<int32_t, int32_t>;

// The pairs that touched at the last step of the running world.
struct ContactPairs {
  // Sorted by the first ID, then the second, which sets the order in which Run sends messages.
  std::map<PairKey, ContactPair> touching;
};

Collision CollisionFor(const Ref<Collider>& self, const ColliderShape& selfShape, const Ref<Collider>& other,
                       const ColliderShape& otherShape) {
  Collision collision;
  collision.collider = other;
  if (const Collider* live = other.Get()) collision.gameObject = live->sceneObject();
  ContactPoint contact;
  contact.point = (selfShape.Middle() + otherShape.Middle()) * 0.5f;
  contact.normal = (selfShape.Middle() - otherShape.Middle()).Normalized();
  contact.thisCollider = self;
  contact.otherCollider = other;
  collision.contacts.push_back(contact);
  return collision;
}

Ref<SceneObject> ObjectOf(const Ref<Collider>& collider) {
  const Collider* live = collider.Get();
  return live ? live->sceneObject() : Ref<SceneObject>();
}

enum class Message { Enter, Stay, Exit };

void Send(ContactSink& sink, const ContactPair& pair, Message message) {
  // Both targets are looked up before the first call, so nothing the sink does there changes who
  // receives the second.
  const Ref<SceneObject> firstObject = ObjectOf(pair.first);
  const Ref<SceneObject> secondObject = ObjectOf(pair.second);
  if (pair.trigger) {
    auto send = [&](const Ref<SceneObject>& target, const Ref<Collider>& other) {
      if (message == Message::Enter) sink.TriggerEnter(target, other);
      if (message == Message::Stay) sink.TriggerStay(target, other);
      if (message == Message::Exit) sink.TriggerExit(target, other);
    };
    send(firstObject, pair.second);
    send(secondObject, pair.first);
    return;
  }
  auto send = [&](const Ref<SceneObject>& target, const Collision& collision) {
    if (message == Message::Enter) sink.CollisionEnter(target, collision);
    if (message == Message::Stay) sink.CollisionStay(target, collision);
    if (message == Message::Exit) sink.CollisionExit(target, collision);
  };
  send(firstObject, CollisionFor(pair.first, pair.firstShape, pair.second, pair.secondShape));
  // Swapping the sides makes the receiver self and turns the normal round: with middles at x = 0
  // and x = 2, the first gets -x, the second +x, and both get the point x = 1.
  send(secondObject, CollisionFor(pair.second, pair.secondShape, pair.first, pair.firstShape));
}

}  // namespace

void PhysicsStep::Run(ContactSink& sink) {
  if (!RunningWorld::Find()) return;
  ContactPairs& state = PerWorld<ContactPairs>::Get();
  const std::vector<physics::ScannedCollider> colliders = physics::ScanColliders(-1);
  std::map<PairKey, ContactPair> now;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      const physics::ScannedCollider& a = colliders[i];
      const physics::ScannedCollider& b = colliders[j];
      if (a.collider->sceneObject() == b.collider->sceneObject()) continue;
      if (!physics::Overlaps(a.shape, b.shape)) continue;
      // The key follows scan order, so two colliders must be listed in the same order at every
      // step, or a lasting contact would look like an exit and an enter.
      const PairKey key{a.collider.GetInstanceID(), b.collider.GetInstanceID()};
      const auto before = state.touching.find(key);
      // A lasting pair keeps its first answer, so changing isTrigger during contact cannot mix
      // trigger and collision messages within one contact.
      const bool trigger =
          before != state.touching.end() ? before->second.trigger : a.collider->isTrigger() || b.collider->isTrigger();
      now.emplace(key, ContactPair{a.collider, b.collider, a.shape, b.shape, trigger});
    }
  }
  std::map<PairKey, ContactPair> previous = std::exchange(state.touching, std::move(now));
  for (const auto& [key, pair] : previous) {
    if (state.touching.contains(key)) continue;
    if (physics::TakesPart(pair.first) && physics::TakesPart(pair.second)) Send(sink, pair, Message::Exit);
  }
  for (const auto& [key, pair] : state.touching) {
    const bool entered = !previous.contains(key);
    if (entered) Send(sink, pair, Message::Enter);
    if (pair.trigger || !entered) Send(sink, pair, Message::Stay);
  }
}

}  // namespace engine
