/*
 * Drives EventDelivery against one scene object with two Receiver components and reads the result
 * from a journal they share. Each handler writes a labelled entry, so the journal shows which
 * component was reached, in what order and with what data, while the return value gives the number
 * of receivers reached. Pointer events skip disabled components, whereas the other messages reach
 * them too. Delivery carries on past a receiver that throws but stops when a receiver destroys the
 * object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/AnimationEventTable.h"
#include "engine/events/EventDelivery.h"
#include "engine/events/ObjectMessages.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::AnimationEventArgument;
using engine::Collider;
using engine::EventDelivery;
using engine::LogChannel;
using engine::PointerEventData;
using engine::Ref;
using engine::SceneObject;
using Texts = std::vector<std::string>;

// Takes every kind of event and writes "<label>.<event>" to a journal.
class Receiver : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::MouseMessages,
                 public engine::TriggerMessages,
                 public engine::CollisionMessages,
                 public engine::ParticleMessages,
                 public engine::AnimationEventReceiver {
 public:
  // The journal is not owned and must outlive the component.
  Receiver(Texts* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  // Optional hook that lets a test throw or destroy the object in the middle of a delivery.
  std::function<void()> onEvent;

  // The count is written before it is raised, so the second receiver notes 1 only if both are
  // handed the same data object.
  void OnPointerDown(PointerEventData& data) override {
    Note("PointerDown " + std::to_string(data.clickCount));
    data.clickCount += 1;
  }
  void OnPointerClick(PointerEventData&) override { Note("PointerClick"); }
  void OnMouseDown() override { Note("MouseDown"); }
  void OnMouseUp() override { Note("MouseUp"); }
  void OnTriggerEnter(const Ref<Collider>& other) override { Note("TriggerEnter " + other->GetName()); }
  void OnTriggerExit(const Ref<Collider>&) override { Note("TriggerExit"); }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay " + c.gameObject->GetName()); }
  void OnParticleSystemStopped() override { Note("ParticleSystemStopped"); }
  void OnParticleTrigger() override { Note("ParticleTrigger"); }

  // Three overloads under one event name; the kind of the argument has to choose between them, and
  // the texts differ to show which one ran.
  void Hit(std::string_view s) { Note("Hit text " + std::string(s)); }
  void Hit(float f) { Note("Hit float " + std::to_string(f)); }
  void Hit(int32_t i) { Note("Hit int " + std::to_string(i)); }
  void Step() { Note("Step"); }

  // The table is built once, on the first call, and shared by all receivers, so it holds member
  // pointers and gets the instance through Dispatch. &Receiver::Hit is ambiguous by itself; the
  // parameter type of Text, Float or Int selects the overload. There is no None entry for "Hit",
  // so an event without an argument finds no method.
  bool ReceiveAnimationEvent(std::string_view name, const AnimationEventArgument& argument) override {
    static const auto table = engine::AnimationEventTable<Receiver>()
                                  .Text("Hit", &Receiver::Hit)
                                  .Float("Hit", &Receiver::Hit)
                                  .Int("Hit", &Receiver::Hit)
                                  .None("Step", &Receiver::Step);
    return table.Dispatch(*this, name, argument);
  }

 private:
  // The entry is written before the hook runs, so a receiver that throws or destroys its object
  // still appears in the journal.
  void Note(const std::string& event) {
    journal_->push_back(label_ + "." + event);
    if (onEvent) onEvent();
  }

  Texts* journal_;
  std::string label_;
};

class EventDeliveryTest : public ::testing::Test {
 protected:
  // The order of adding matters: the tests expect "first" to be reached before "second".
  EventDeliveryTest() {
    object = SceneObject::Create("Target");
    first = object->AddComponent<Receiver>(&journal, "first");
    second = object->AddComponent<Receiver>(&journal, "second");
  }

  // Members are destroyed in reverse order, so the journal outlives the handles and the world
  // whose receivers point to it.
  Texts journal;
  vostre::test::TestWorld t;
  Ref<SceneObject> object;
  Ref<Receiver> first;
  Ref<Receiver> second;
};

TEST_F(EventDeliveryTest, PointerEventsReachActiveAndEnabledHandlersWithTheSameData) {
  PointerEventData data;
  EXPECT_EQ(EventDelivery::PointerDown(object, data), 2);
  EXPECT_EQ(journal, (Texts{"first.PointerDown 0", "second.PointerDown 1"}));
  journal.clear();
  // Only the component is disabled and the object stays active, so exactly one receiver is left.
  first->SetEnabled(false);
  EXPECT_EQ(EventDelivery::PointerClick(object, data), 1);
  EXPECT_EQ(EventDelivery::Drag(object, data), 0);  // nobody takes drags
  EXPECT_EQ(journal, Texts{"second.PointerClick"});
}

TEST_F(EventDeliveryTest, MessagesAlsoReachDisabledComponents) {
  first->SetEnabled(false);
  // The collider and the collision belong to a different object, so "Other" in the journal shows
  // that the argument was passed on and not the target.
  auto other = SceneObject::Create("Other");
  auto collider = other->AddComponent<Collider>();
  engine::Collision collision;
  collision.gameObject = other;
  EXPECT_EQ(EventDelivery::MouseDown(object), 2);
  EventDelivery::TriggerEnter(object, collider);
  EventDelivery::CollisionStay(object, collision);
  EventDelivery::ParticleSystemStopped(object);
  EXPECT_EQ(journal, (Texts{"first.MouseDown", "second.MouseDown", "first.TriggerEnter Other",
                            "second.TriggerEnter Other", "first.CollisionStay Other", "second.CollisionStay Other",
                            "first.ParticleSystemStopped", "second.ParticleSystemStopped"}));
}

TEST_F(EventDeliveryTest, InactiveMissingAndDestroyedObjectsGetNothing) {
  PointerEventData data;
  object->SetActive(false);
  EXPECT_EQ(EventDelivery::MouseUp(object), 0);
  EXPECT_EQ(EventDelivery::PointerDown(object, data), 0);
  // A null target is accepted and counts as nobody reached.
  EXPECT_EQ(EventDelivery::ParticleTrigger(nullptr), 0);
  // Activated again so that the next 0 is due to the destruction and not to the inactive state.
  object->SetActive(true);
  engine::Object::DestroyImmediate(object.Raw());
  EXPECT_EQ(EventDelivery::MouseUp(object), 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventDeliveryTest, AThrowingReceiverIsLoggedAndTheRestStillGetTheEvent) {
  first->onEvent = [] { throw std::runtime_error("broken receiver"); };
  // The receiver that threw still counts as reached, hence 2 and not 1.
  EXPECT_EQ(EventDelivery::MouseDown(object), 2);
  EXPECT_EQ(journal, (Texts{"first.MouseDown", "second.MouseDown"}));
  EXPECT_EQ(t.log->Texts(LogChannel::Error), Texts{"broken receiver"});
}

TEST_F(EventDeliveryTest, AReceiverThatDestroysItsObjectEndsTheDelivery) {
  first->onEvent = [this] { engine::Object::DestroyImmediate(object.Raw()); };
  // A null collider works here because OnTriggerExit ignores its argument; OnTriggerEnter would
  // read its name. The count is 1 because the second receiver is gone by the time its turn comes.
  EXPECT_EQ(EventDelivery::TriggerExit(object, nullptr), 1);
  EXPECT_EQ(journal, Texts{"first.TriggerExit"});
}

TEST_F(EventDeliveryTest, AnimationEventsCallTheMethodOfTheirNameAndArgumentKind) {
  struct Case {
    std::string name;
    AnimationEventArgument argument;
    // Number of receivers expected to handle the event: both or none, since they share one table.
    int32_t reached;
    std::string event;  // as the first receiver writes it
  };
  const Case cases[] = {
      {"Hit", std::string("a"), 2, "first.Hit text a"},
      {"Hit", 2.5f, 2, "first.Hit float 2.500000"},
      {"Hit", int32_t{3}, 2, "first.Hit int 3"},
      {"Hit", std::monostate{}, 0, ""},  // no overload without an argument
      {"Step", 1.0f, 2, "first.Step"},   // a method without a parameter takes any event
      {"Missing", std::string("a"), 0, ""},
  };
  for (const Case& c : cases) {
    journal.clear();
    EXPECT_EQ(EventDelivery::AnimationEvent(object, c.name, c.argument), c.reached) << c.name;
    // Only the first entry is compared; the count above covers the second receiver.
    EXPECT_EQ(journal.empty() ? "" : journal.front(), c.event);
  }
}

}  // namespace
