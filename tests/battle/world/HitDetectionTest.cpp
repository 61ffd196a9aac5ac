/*
 * Runs weapon hit detection in a simulated world: checkers that report colliders by trigger
 * contact, ray fan or box overlap, enemy tools found by distance, weapon timers and contact
 * callbacks. For the checkers, Checker and Target build the scene, and stepping the world makes
 * the accepted colliders land by name in hits, which is then compared with the expected list.
 * Contacts need just a fixed step, while rays and boxes are checked on a countdown of frames, so
 * those tests step three frames to get one check. Settings on a checker must be in place before
 * the step that should use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/AttackChecker.h"
#include "battle/world/BaseEnemyTool.h"
#include "battle/world/BaseEnemyWeapon.h"
#include "battle/world/ColliderCallBackTool.h"
#include "battle/world/HotEnemyWeaponComponent.h"
#include "battle/world/HotPlayerWeaponComponent.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Collider;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using Texts = std::vector<std::string>;

// Gives a unit vector on the ground plane, turned from +z towards +x for positive degrees, so 0 is
// ahead, 90 is +x and negative angles lie to the left. Multiplying it by a number sets the
// distance.
Vector3 Turned(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::Up()) * Vector3::Forward(); }

class HitDetectionTest : public ::testing::Test {
 protected:
  // All levels are switched on because the collider test below compares logged error texts.
  void SetUp() override { MyDebuger::InitLogger(LogLevel::All); }

  // A checker at the origin facing +z that writes the name of every hit.
  Ref<AttackChecker> Checker(AttackChecker::ChcekType type, bool pvp = false) {
    Ref<SceneObject> object = SceneObject::Create("Checker");
    Ref<SphereCollider> trigger = object->AddComponent<SphereCollider>();
    // The reach for contacts: a target of radius 0.3 centred 0.8 away has its near side at 0.5,
    // well within it.
    trigger->radius = 1;
    trigger->SetIsTrigger(true);
    Ref<AttackChecker> checker = object->AddComponent<AttackChecker>();
    checker->m_CheckType = type;
    // The callback captures the fixture and appends to hits, so repeated checks of one target give
    // repeated names.
    checker->SetAttackCheck([this](const Ref<Collider>& hit) { hits.push_back(hit->GetName()); }, pvp);
    return checker;
  }

  // Builds a solid, non-trigger sphere. The default radius is small on purpose of aim: at distance
  // 10 it spans under 2 degrees to either side, so a ray of the fan 15 degrees away misses it.
  Ref<SphereCollider> Target(const std::string& name, Vector3 position, int32_t layer, const std::string& tag,
                             float radius = 0.3f) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    object->SetTag(tag);
    Ref<SphereCollider> collider = object->AddComponent<SphereCollider>();
    collider->radius = radius;
    return collider;
  }

  vostre::test::TestWorld fixture;
  Texts hits;
};

// Each row puts one target around a fresh checker. The rows at 80 and 120 degrees fall on either
// side of the cone's edge, and pvp swaps the accepted pairs: layer 11 with Enemy passes without it
// and fails with it, while 22 with PVPPlayer passes with it.
TEST_F(HitDetectionTest, TriggerContactsPassTheLayerTagAndConeFilters) {
  struct Case {
    bool pvp;
    int32_t layer;
    std::string tag;
    // Where the target stands relative to +z; rotate turns the direction the cone is measured
    // from, so 180 and 180 cancel out.
    float degreesOff;
    float rotate;
    bool reported;
    AttackChecker::ChcekType type = AttackChecker::ChcekType::Collider;
  };
  const std::vector<Case> cases = {
      {false, 11, "Enemy", 0, 0, true},
      {false, 24, "EnemyParBody", 80, 0, true},
      {false, 11, "Enemy", 120, 0, false},
      {false, 5, "Enemy", 0, 0, false},
      {false, 5, "EnemyTool", 0, 0, true},  // the tool tag is taken on any layer
      {true, 11, "Enemy", 0, 0, false},
      {true, 22, "PVPPlayer", 0, 0, true},
      {true, 23, "Enemy", 0, 0, false},
      {false, 12, "Enemy", 180, 180, true},  // turned round, the contact behind is ahead
      {false, 11, "Enemy", 0, 0, false, AttackChecker::ChcekType::Ray},  // rays only
  };
  for (const Case& c : cases) {
    // The list is shared by all rows, so a name left from the row before would count as a hit
    // here.
    hits.clear();
    Ref<AttackChecker> checker = Checker(c.type, c.pvp);
    checker->m_CheckRotateAngle = c.rotate;
    Ref<SphereCollider> other = Target("Other", Turned(c.degreesOff) * 0.8f, c.layer, c.tag);
    // A fixed step alone raises the contacts without running a whole frame.
    fixture.world.RunFixedStep();
    EXPECT_EQ(hits, c.reported ? Texts{"Other"} : Texts{}) << c.layer << " " << c.tag << " " << c.degreesOff;
    // Both go at once, not at the end of a frame; otherwise the next row's checker would also meet
    // this row's target.
    engine::Object::DestroyImmediate(checker->sceneObject());
    engine::Object::DestroyImmediate(other->sceneObject());
  }
}

// The angles run evenly from -maxAngle to maxAngle with both ends included, so 5 rays over 30
// degrees are 60 / 4 = 15 apart. One ray has no gap to divide by and gets 0, and counts of zero or
// less give an empty list.
TEST_F(HitDetectionTest, FanAnglesAndTheirCache) {
  struct Case {
    int32_t count;
    float maxAngle;
    std::vector<float> angles;
  };
  const std::vector<Case> cases = {
      {5, 30, {-30, -15, 0, 15, 30}},
      {2, 30, {-30, 30}},
      {1, 30, {0}},  // one ray points ahead
      {0, 30, {}},
      {-2, 30, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AttackChecker::FanAngles(c.count, c.maxAngle), c.angles) << c.count;

  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::Ray);
  checker->m_CheckRotateAngle = 10;  // not in the cached directions
  // Compares the cached directions with world directions measured from +z, which matches the
  // checker's own forward as long as it was unturned when the cache was filled.
  auto expectDirections = [&](std::vector<float> angles) {
    std::vector<Vector3> expected;
    for (float angle : angles) expected.push_back(Turned(angle));
    EXPECT_EQ(checker->CheckDirList(), expected);
  };
  // No ray settings were given yet, so this is the default fan of five rays over 30 degrees,
  // filled on this first read.
  expectDirections({-30, -15, 0, 15, 30});
  checker->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
  expectDirections({-30, -15, 0, 15, 30});  // kept as filled
  // Turned back before the next fill, since new directions are taken from the current rotation and
  // the expected ones start at +z.
  checker->transform()->SetRotation(Quaternion::Identity());
  // New ray settings drop the cached directions; without that the next read would still return
  // five. With no angle given the fan spans 30 degrees.
  checker->SetRayCastInfo(3);
  expectDirections({-30, 0, 30});
  checker->SetRayCastInfo(3, 45);
  expectDirections({-45, 0, 45});
  checker->SetRayCastInfo(0);
  EXPECT_TRUE(checker->CheckDirList().empty());
}

// The rays are tried from left to right and the check ends at the first accepted hit. The one at
// -30 meets a target on a good layer with a refused tag, -15 meets nothing, 0 is accepted, and the
// target at 30 is therefore not reported.
TEST_F(HitDetectionTest, TheRayFanTakesTheLeftMostAcceptedHitEveryThirdFrame) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::Ray);
  Target("Untagged", Turned(-30) * 10, 11, "Untagged");
  Target("Middle", Turned(0) * 10, 11, "Enemy");
  Target("Right", Turned(30) * 10, 12, "EnemyTool");
  std::vector<int32_t> checkFrames;
  for (int32_t frame = 1; frame <= 9; ++frame) {
    // A check shows as growth of the list, which tells on which frames the countdown ran out.
    const size_t before = hits.size();
    fixture.Step();
    if (hits.size() > before) checkFrames.push_back(frame);
  }
  EXPECT_EQ(checkFrames, (std::vector<int32_t>{3, 6, 9}));
  EXPECT_EQ(hits, (Texts{"Middle", "Middle", "Middle"}));
  // The checker also keeps the accepted hit after the callback has run.
  EXPECT_EQ(checker->m_rayinfo.collider->GetName(), "Middle");
}

// The rotate angle is added to each ray: -30, -15, 0, 15, 30 become -20, -5, 10, 25, 40. The
// target at -30 is now 10 degrees outside, and the one at 40 lies on the last ray.
TEST_F(HitDetectionTest, TheRayFanTurnsByTheRotateAngle) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::Ray);
  checker->m_CheckRotateAngle = 10;
  Target("OutsideLeft", Turned(-30) * 10, 11, "Enemy");  // the fan now starts at -20
  Target("FarRight", Turned(40) * 10, 11, "Enemy");
  fixture.Step(3);
  EXPECT_EQ(hits, Texts{"FarRight"});
}

TEST_F(HitDetectionTest, OneRayLooksStraightAheadAndNoRaysFindNothing) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::Ray);
  checker->SetRayCastInfo(1);
  Target("Ahead", {0, 0, 10}, 11, "Enemy");
  fixture.Step(3);
  EXPECT_EQ(hits, Texts{"Ahead"});
  checker->SetRayCastInfo(0);
  // Three more frames make another check due, so an unchanged list means it found nothing, not
  // that it did not run.
  fixture.Step(3);
  EXPECT_EQ(hits, Texts{"Ahead"});
}

// Zero switches the checks off instead of running one each frame. Nine frames would hold three
// checks at the default countdown.
TEST_F(HitDetectionTest, ACountdownOfZeroRunsNoChecks) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::Ray);
  checker->m_raycheckInternal = 0;
  Target("Ahead", {0, 0, 10}, 11, "Enemy");
  fixture.Step(9);
  EXPECT_TRUE(hits.empty());
}

// Among colliders on accepted layers the box picks the smallest world z. Tags do not count here,
// as the untagged target wins, but layers do: the one at z = 1.5 is nearer and is passed over.
TEST_F(HitDetectionTest, TheBoxReportsTheLeastWorldZBelow1000) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::OverLapBox);
  checker->OverLapLength = 700;
  Target("Five", {0, 0, 5}, 11, "Untagged");
  Target("Two", {0, 0, 2}, 24, "Untagged");
  Target("TwoAgain", {0.5f, 0, 2}, 12, "Untagged");  // a tie goes to the earlier one
  Target("OtherLayer", {0, 0, 1.5f}, 5, "Enemy");
  Ref<SphereCollider> far = Target("Far", {0, 0, 1200}, 11, "Enemy");
  fixture.Step(3);
  EXPECT_EQ(hits, Texts{"Two"});
  // The length given above becomes the z part of the size.
  EXPECT_EQ(checker->m_size, Vector3(2, 1, 700));

  // With these gone, the remaining targets are the one on a refused layer and the one at 1200.
  for (const char* name : {"Five", "Two", "TwoAgain"}) engine::Object::DestroyImmediate(SceneObject::Find(name));
  hits.clear();
  fixture.Step(3);
  EXPECT_TRUE(hits.empty()) << "z = 1200 is beyond the limit";
}

// Looking along world up leaves no sideways axis to build a rotation from, which could yield
// values that are not numbers and an overlap that finds nothing. The hit shows the box still
// points at the target.
TEST_F(HitDetectionTest, TheBoxCheckFacingStraightUpStaysFinite) {
  Ref<AttackChecker> checker = Checker(AttackChecker::ChcekType::OverLapBox);
  checker->transform()->SetRotation(Quaternion::AngleAxis(-90, Vector3::Right()));  // forward is +y
  checker->OverLapLength = 3;
  Target("Above", {0, 3, 0}, 11, "Enemy");
  fixture.Step(3);
  EXPECT_EQ(hits, Texts{"Above"});
}

// The settings go to a collider of the asked kind on the checker's own object. When there is none,
// or the kind is unknown, an error is logged and the existing collider keeps its values.
TEST_F(HitDetectionTest, SetColliderInfoShapesTheOwnColliderOrLogs) {
  Ref<SceneObject> object = SceneObject::Create("Weapon");
  Ref<engine::CapsuleCollider> capsule = object->AddComponent<engine::CapsuleCollider>();
  Ref<AttackChecker> checker = object->AddComponent<AttackChecker>();
  checker->SetColliderInfo(AttackChecker::ColliderType::Capsule, {1, 2, 3}, 0.7f, 4, 2);
  EXPECT_EQ(capsule->center, Vector3(1, 2, 3));
  EXPECT_EQ(capsule->radius, 0.7f);
  EXPECT_EQ(capsule->height, 4);
  EXPECT_EQ(capsule->direction, 2);

  checker->SetColliderInfo(AttackChecker::ColliderType::Sphere, {9, 9, 9}, 5);
  EXPECT_EQ(capsule->center, Vector3(1, 2, 3));
  // A number outside the enum takes the fallback branch, which logs the number itself.
  checker->SetColliderInfo(static_cast<AttackChecker::ColliderType>(7), {}, 1);
  EXPECT_EQ(fixture.log->Texts(engine::LogChannel::Error),
            (Texts{"[MyLog]SetColliderInfo no SphereCollider on Weapon", "[MyLog]SetColliderInfo not found 7"}));
  EXPECT_EQ(checker->MCollider(), Ref<Collider>(capsule));
}

// A tool that notes its calls; it may disable tools from inside its handler.
class NotingTool : public BaseEnemyTool {
 public:
  explicit NotingTool(Texts* journal) : journal_(journal) {}
  // Strong references, so a tool listed in its own vector keeps itself alive until it is touched.
  std::vector<Ref<NotingTool>> disableOnTouch;
  void OnToughPlayerWeapon(const Ref<engine::Transform>&) override {
    journal_->push_back(GetName());
    // Taken out first: a tool holding itself would never be freed.
    const std::vector<Ref<NotingTool>> targets = std::move(disableOnTouch);
    disableOnTouch.clear();
    // Disabling takes a tool off the shared list while CheckeEnemyDis is still walking, which is
    // the case the test below needs.
    for (const auto& tool : targets) tool->SetEnabled(false);
  }

 private:
  // Not owned; it must be alive whenever the tool is touched.
  Texts* journal_;
};

// Distance is measured on the ground plane and the limit itself counts. The trap at (1, 5, 0) is 1
// away although it hangs 5 up, the knife at (0, -2, 3) is exactly 3 away, and the bomb at 5 is out
// of reach.
TEST_F(HitDetectionTest, EnemyToolsNearTheWeaponAreTouchedInOrderOverASnapshot) {
  Texts touched;
  auto tool = [&](const std::string& name, Vector3 position) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->transform()->SetPosition(position);
    return object->AddComponent<NotingTool>(&touched);
  };
  Ref<NotingTool> trap = tool("Trap", {1, 5, 0});
  Ref<NotingTool> knife = tool("Knife", {0, -2, 3});
  Ref<NotingTool> bomb = tool("Bomb", {5, 0, 0});
  Ref<SceneObject> weapon = SceneObject::Create("Sword");
  BaseEnemyTool::CheckeEnemyDis(weapon->transform(), 3);
  EXPECT_EQ(touched, (Texts{"Trap", "Knife"}));

  // The trap fires, hides itself and switches the knife off: the walk goes on without the knife.
  touched.clear();
  // Brought within reach and last in order, so it would be the one skipped if removing the first
  // two shifted the walk.
  bomb->transform()->SetPosition({0, 0, 2});
  trap->disableOnTouch = {trap, knife};
  BaseEnemyTool::CheckeEnemyDis(weapon->transform(), 3);
  EXPECT_EQ(touched, (Texts{"Trap", "Bomb"}));
  // The bomb is the one tool still enabled.
  EXPECT_EQ(BaseEnemyTool::AllTools().size(), 1u);
}

// When its time is up, the player weapon deactivates its whole object, while the enemy weapon
// turns off just its collider.
TEST_F(HitDetectionTest, WeaponTimersHideTheWeaponOrItsCollider) {
  Ref<SceneObject> player = SceneObject::Create("PlayerWeapon");
  // Kept inactive while it is set up, so that the hide time is already there when the component
  // becomes active.
  player->SetActive(false);
  Ref<HotPlayerWeaponComponent> playerWeapon = player->AddComponent<HotPlayerWeaponComponent>();
  playerWeapon->m_HideColliderTime = 0.5f;
  // No hide time is set on this one, so it must stay active through all the steps.
  Ref<SceneObject> steady = SceneObject::Create("SteadyWeapon");
  steady->AddComponent<HotPlayerWeaponComponent>();
  Ref<SceneObject> enemy = SceneObject::Create("EnemyWeapon");
  enemy->SetActive(false);
  Ref<SphereCollider> blade = enemy->AddComponent<SphereCollider>();
  Ref<HotEnemyWeaponComponent> enemyWeapon = enemy->AddComponent<HotEnemyWeaponComponent>();
  enemyWeapon->m_HideColliderTime = 0.5f;
  player->SetActive(true);
  enemy->SetActive(true);

  fixture.Step(31);  // 31/64 s
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(blade->enabled());
  // A default step is 1/64 s, which floats hold exactly: 32 of them add up to 0.5 without
  // rounding, so the limit is met on this frame.
  fixture.Step();  // 0.5 s
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(blade->enabled());
  // The component found the collider on its own object; the test never assigns it.
  EXPECT_EQ(enemyWeapon->m_weaponCol, Ref<Collider>(blade));
  fixture.Step(100);
  EXPECT_TRUE(steady->activeSelf());

  // Going inactive and active again turns the collider back on and starts the time afresh, so it
  // takes another full 32 steps to go off.
  enemy->SetActive(false);
  enemy->SetActive(true);
  EXPECT_TRUE(blade->enabled());
  fixture.Step(32);
  EXPECT_FALSE(blade->enabled());

  Ref<BaseEnemyWeapon> base = enemy->AddComponent<BaseEnemyWeapon>();
  base->m_attackCount = 4;
  // Disabling the weapon resets its attack count.
  base->SetEnabled(false);
  EXPECT_EQ(base->m_attackCount, 0);
}

TEST_F(HitDetectionTest, TheCallbackToolRaisesTriggerAndCollisionEvents) {
  Ref<SceneObject> object = SceneObject::Create("Zone");
  Ref<SphereCollider> zone = object->AddComponent<SphereCollider>();
  zone->SetIsTrigger(true);
  Ref<ColliderCallBackTool> tool = object->AddComponent<ColliderCallBackTool>();
  Texts events;
  tool->m_TriggerEnterCallBack.Add([&](const Ref<Collider>& c) { events.push_back("enter " + c->GetName()); });
  tool->m_TriggerExitCallBack.Add([&](const Ref<Collider>& c) { events.push_back("exit " + c->GetName()); });
  tool->m_CollisionEnterCallBack.Add([&](const engine::Collision& c) { events.push_back("hit " + c.gameObject->GetName()); });
  Ref<SphereCollider> walker = Target("Walker", {0.2f, 0, 0}, 0, "Untagged");
  fixture.world.RunFixedStep();
  walker->transform()->SetPosition({9, 0, 0});
  fixture.world.RunFixedStep();
  // Switched while the two are apart, so the change itself raises no event. The same overlap then
  // arrives as a collision instead of a trigger contact.
  zone->SetIsTrigger(false);
  walker->transform()->SetPosition({0, 0, 0});
  fixture.world.RunFixedStep();
  EXPECT_EQ(events, (Texts{"enter Walker", "exit Walker", "hit Walker"}));
}

}  // namespace
