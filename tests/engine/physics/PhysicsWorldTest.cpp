/*
 * Checks raycasts, overlap queries and contact messages against colliders placed at hand-picked
 * positions. Tests build their objects through the fixture's Make, then either query Physics
 * directly or advance the fixture's world by fixed steps. In the contact tests, journals attached
 * to the objects append to one shared list of texts, so an expected list fixes both which messages
 * come and their order across objects. Creation order matters throughout: it settles raycast ties,
 * the order of overlap results and which side of a pair is told first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/events/ObjectMessages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Ref;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using Texts = std::vector<std::string>;

// Writes "<object> <message> <other object>" for every contact message its object gets.
class ContactJournal : public engine::Behaviour, public engine::TriggerMessages, public engine::CollisionMessages {
 public:
  // The journal is borrowed, not owned, so the vector must outlive the messages sent to this
  // component. The tests declare it as a local before creating the objects that write to it.
  explicit ContactJournal(Texts* journal) : journal_(journal) {}

  void OnTriggerEnter(const Ref<Collider>& other) override { Note("TriggerEnter", other->GetName()); }
  void OnTriggerStay(const Ref<Collider>& other) override { Note("TriggerStay", other->GetName()); }
  void OnTriggerExit(const Ref<Collider>& other) override { Note("TriggerExit", other->GetName()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    last = c;
    Note("CollisionEnter", c.gameObject->GetName());
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.gameObject->GetName()); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject->GetName()); }

  // Set on enter alone; stay and exit leave it as it was, so a test can inspect the entering
  // collision after later steps.
  engine::Collision last;

 private:
  // Puts the receiver's name first, so lines from several journals in one vector can be told
  // apart, as in "Zone TriggerEnter Walker".
  void Note(const std::string& message, const std::string& other) {
    journal_->push_back(GetName() + " " + message + " " + other);
  }
  Texts* journal_;
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  // Places and layers the object before its collider is added, and returns the collider, from
  // which tests reach the object and transform. The order of Make calls is the creation order that
  // the expected results rely on.
  template <class C = SphereCollider>
  Ref<C> Make(const std::string& name, Vector3 position, int32_t layer = 0) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<C>();
  }

  vostre::test::TestWorld fixture;
};

// Near and Twin share one place on different layers, so the tie between them can be broken by
// creation order or by the mask. The box is closest of all but sits on the layer that the default
// mask leaves out.
TEST_F(PhysicsWorldTest, RaycastFindsTheNearestInTheMaskAndTiesGoToTheEarlier) {
  Ref<SphereCollider> far = Make("Far", {0, 0, 10});
  Ref<SphereCollider> near = Make("Near", {0, 0, 5}, 11);
  Ref<SphereCollider> twin = Make("Twin", {0, 0, 5}, 12);
  Ref<BoxCollider> ignored = Make<BoxCollider>("Ignored", {0, 0, 2}, Physics::kIgnoreRaycastLayer);

  RaycastHit hit;
  // The direction has length 3, yet the distance is in world units: the sphere at z = 5 has radius
  // 0.5, so its surface is met at 4.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit));
  EXPECT_EQ(hit.collider, Ref<Collider>(near));
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_EQ(hit.transform(), near->transform());

  // Leaving layer 11 out of the mask removes Near, and Twin wins over Far at z = 10.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Of({0, 12})));
  EXPECT_EQ(hit.collider, Ref<Collider>(twin));
  // A reach of 4 ends short of the nearest surface at 4.5, although the mask admits all three
  // spheres.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4, LayerMask::Of({0, 11, 12})));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers));
  EXPECT_EQ(hit.collider, Ref<Collider>(ignored));

  // Disabled colliders and inactive objects are not there; triggers are.
  near->SetEnabled(false);
  twin->sceneObject()->SetActive(false);
  far->SetIsTrigger(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, Ref<Collider>(far));
  // A zero direction gives no ray to follow and reports no hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

// Scale and rotation apply to the centre too. The local centre (0, 0, 1) is scaled by 2 along z
// and turned to (2, 0, 0), which puts the sphere at (2, 0, 10). Its radius becomes 3, so a ray
// from z = 0 at x = 2 meets it at 10 - 3 = 7.
TEST_F(PhysicsWorldTest, ShapesFollowTheTransform) {
  Ref<SphereCollider> sphere = Make("Sphere", {0, 0, 10});
  sphere->center = {0, 0, 1};
  sphere->radius = 1;
  sphere->transform()->SetLocalScale({1, 3, 2});  // the radius takes the largest axis
  sphere->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));  // the centre turns to +x
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 7);

  Ref<engine::CapsuleCollider> capsule = Make<engine::CapsuleCollider>("Capsule", {20, 0, 0});
  capsule->direction = 0;  // along x: 2 long, so a ray down at x = 20.6 meets it
  EXPECT_TRUE(Physics::Raycast({20.6f, 5, 0}, {0, -1, 0}, hit));
  // The capsule no longer stretches along x, so the same ray, 0.6 away from its middle, passes it
  // by.
  capsule->direction = 3;
  EXPECT_FALSE(Physics::Raycast({20.6f, 5, 0}, {0, -1, 0}, hit));
}

// First is the farthest from the box's centre and Second lies right on it, so a result sorted by
// distance would fail here.
TEST_F(PhysicsWorldTest, OverlapBoxGivesCollidersInCreationOrder) {
  Ref<SphereCollider> first = Make("First", {0, 0, 3}, 11);
  Ref<BoxCollider> second = Make<BoxCollider>("Second", {0, 0, 1}, 24);
  Make("Outside", {5, 0, 0}, 11);
  Ref<SphereCollider> third = Make("Third", {0, 0, -1}, 5);
  // Taken as half extents, {1, 1, 3} around z = 1 covers z from -2 to 4, which holds the three
  // spheres and boxes on the axis but not Outside at x = 5.
  std::vector<Ref<Collider>> found = Physics::OverlapBox({0, 0, 1}, {1, 1, 3});
  EXPECT_EQ(found, (std::vector<Ref<Collider>>{first, second, third}));
  // Third is on layer 5, which this mask lacks.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 1}, {1, 1, 3}, Quaternion::Identity(), LayerMask::Of({11, 24})),
            (std::vector<Ref<Collider>>{first, second}));
  // A long thin box turned to lie along x misses them all but the one at its middle.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 1}, {0.1f, 0.1f, 3}, Quaternion::AngleAxis(90, Vector3::Up())),
            (std::vector<Ref<Collider>>{second}));
  // The query sphere reaches down to z = 3.4 and First reaches up to 3.5, so they overlap by 0.1.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 0.6f), (std::vector<Ref<Collider>>{first}));
}

TEST_F(PhysicsWorldTest, TriggerPairsEnterStayEachFixedStepAndExit) {
  Texts journal;
  Ref<SphereCollider> zone = Make("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  zone->sceneObject()->AddComponent<ContactJournal>(&journal);
  Ref<SphereCollider> walker = Make("Walker", {5, 0, 0});
  walker->sceneObject()->AddComponent<ContactJournal>(&journal);

  fixture.world.RunFixedStep();
  EXPECT_TRUE(journal.empty());
  // The centres are now 0.5 apart, less than the two radii of 0.5 together, so the pair overlaps.
  walker->transform()->SetPosition({0.5f, 0, 0});
  fixture.world.RunFixedStep();
  // The step that begins a trigger contact sends a stay as well. Both sides get their enter before
  // either gets a stay, and the earlier created Zone comes first.
  EXPECT_EQ(journal, (Texts{"Zone TriggerEnter Walker", "Walker TriggerEnter Zone", "Zone TriggerStay Walker",
                            "Walker TriggerStay Zone"}));
  journal.clear();
  fixture.world.RunFixedStep();
  EXPECT_EQ(journal, (Texts{"Zone TriggerStay Walker", "Walker TriggerStay Zone"}));
  journal.clear();
  // Moving apart sends the exit in the next step, without a last stay.
  walker->transform()->SetPosition({5, 0, 0});
  fixture.world.RunFixedStep();
  EXPECT_EQ(journal, (Texts{"Zone TriggerExit Walker", "Walker TriggerExit Zone"}));

  // A pair ended by a disable goes without an exit, and enters again once enabled.
  journal.clear();
  walker->transform()->SetPosition({0, 0, 0});
  fixture.world.RunFixedStep();
  walker->SetEnabled(false);
  journal.clear();
  fixture.world.RunFixedStep();
  EXPECT_TRUE(journal.empty());
  walker->SetEnabled(true);
  fixture.world.RunFixedStep();
  EXPECT_EQ(journal.front(), "Zone TriggerEnter Walker");
}

TEST_F(PhysicsWorldTest, FrameStepsRunContactsOncePerFixedStep) {
  Texts journal;
  Ref<SphereCollider> zone = Make("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  zone->sceneObject()->AddComponent<ContactJournal>(&journal);
  Make("Walker", {0.5f, 0, 0});
  // 0.25 and 1.0 are exact in binary, so the frame divides into four fixed steps with no rounding.
  // The first sends enter and stay, the other three a stay each: one enter and four stays.
  engine::Time::SetFixedDeltaTime(0.25f);
  fixture.world.Step(1.0f);  // four fixed steps in one frame
  EXPECT_EQ(journal, (Texts{"Zone TriggerEnter Walker", "Zone TriggerStay Walker", "Zone TriggerStay Walker",
                            "Zone TriggerStay Walker", "Zone TriggerStay Walker"}));
}

// Neither collider is a trigger, so the pair gets collision messages. Unlike a trigger pair, it
// gets no stay in the step that enters.
TEST_F(PhysicsWorldTest, CollisionPairsCarryTheOtherSide) {
  Texts journal;
  Ref<BoxCollider> floor = Make<BoxCollider>("Floor", {0, -1, 0});
  floor->size = {10, 2, 10};
  Ref<ContactJournal> floorJournal = floor->sceneObject()->AddComponent<ContactJournal>(&journal);
  // The floor's top is at y = -1 + 2 / 2 = 0 and the ball's lowest point at 0.4 - 0.5 = -0.1, so
  // they overlap by 0.1.
  Ref<SphereCollider> ball = Make("Ball", {0, 0.4f, 0});
  ball->sceneObject()->AddComponent<ContactJournal>(&journal);

  fixture.world.RunFixedStep();
  EXPECT_EQ(journal, (Texts{"Floor CollisionEnter Ball", "Ball CollisionEnter Floor"}));
  const engine::Collision& c = floorJournal->last;
  EXPECT_EQ(c.collider, Ref<Collider>(ball));
  ASSERT_EQ(c.contacts.size(), 1u);
  // The normal points towards the receiver: in the floor's collision it runs from the ball down to
  // the floor.
  EXPECT_EQ(c.contacts[0].normal, Vector3(0, -1, 0));
  EXPECT_EQ(c.contacts[0].thisCollider, Ref<Collider>(floor));
  EXPECT_EQ(c.relativeVelocity, Vector3::Zero());
  journal.clear();
  fixture.world.RunFixedStep();
  EXPECT_EQ(journal, (Texts{"Floor CollisionStay Ball", "Ball CollisionStay Floor"}));
  journal.clear();
  ball->transform()->SetPosition({0, 3, 0});
  fixture.world.RunFixedStep();
  EXPECT_EQ(journal, (Texts{"Floor CollisionExit Ball", "Ball CollisionExit Floor"}));
}

// The two spheres coincide and one is a trigger, which would make a contact if they belonged to
// different objects.
TEST_F(PhysicsWorldTest, CollidersOfOneObjectDoNotTouchEachOther) {
  Texts journal;
  Ref<SphereCollider> one = Make("One", {0, 0, 0});
  one->SetIsTrigger(true);
  one->sceneObject()->AddComponent<ContactJournal>(&journal);
  one->sceneObject()->AddComponent<SphereCollider>();
  fixture.world.RunFixedStep();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsWorldTest, GravityIsKeptPerWorld) {
  // The default is read before the change; gtest builds a new fixture, and so a new TestWorld, for
  // each test.
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  Physics::SetGravity({0, -20, 0});
  EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
}

}  // namespace
