/*
 * Attaches bridge components to one scene object, provokes engine messages and checks which
 * callbacks ran, in what order and with what data. Frame and life-cycle messages come from Step,
 * SetActive and Destroy, while mouse, pointer, physics, particle and animation messages are
 * delivered directly through EventDelivery. Callbacks made by Say append to said, which the tests
 * compare as a whole, so order and number both count. The last test covers the component that
 * delays calls by time or frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/events/EventDelivery.h"
#include "framework/MyDebuger.h"
#include "framework/selfhot/AnimationFunctionInvoker.h"
#include "framework/selfhot/CollisionInvokers.h"
#include "framework/selfhot/ComponentDelayInvoke.h"
#include "framework/selfhot/LifeCycleInvokers.h"
#include "framework/selfhot/MouseInvokers.h"
#include "framework/selfhot/ParticleInvokers.h"
#include "framework/selfhot/PointerInvokers.h"
#include "framework/selfhot/TriggerInvokers.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using namespace BrimelFrame::SelfHotRuntime;
using engine::EventDelivery;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using Texts = std::vector<std::string>;

class EngineEventBridgeTest : public ::testing::Test {
 protected:
  // Needs the world to exist, so t is declared before object and both are built before this body
  // runs.
  EngineEventBridgeTest() {
    MyDebuger::InitLogger();
    object = SceneObject::Create("Obj");
  }

  // The text is copied into the callback, but this is captured as a pointer, so the callback must
  // not run after the fixture is gone. Two calls build two separate callbacks; keep the returned
  // one if it has to be removed later.
  AbstractNormalInvoker::CallBack Say(std::string text) {
    return [this, text] { said.push_back(text); };
  }

  vostre::test::TestWorld t;
  Ref<SceneObject> object;
  Texts said;
};

TEST_F(EngineEventBridgeTest, CallbacksRunInOrderAsOftenAsAttached) {
  auto bridge = object->AddComponent<PerFrameInvoker>();
  t.Step();  // no callbacks: nothing
  auto twice = Say("twice");
  bridge->AddCallBack(twice);
  bridge->AddCallBack(Say("once"));
  bridge->AddCallBack(twice);
  t.Step();
  EXPECT_EQ(said, (Texts{"twice", "once", "twice"}));
  said.clear();
  // Takes away one attachment, the last one: twice, once, twice becomes twice, once. Removing a
  // callback that was never attached changes nothing.
  bridge->RemoveCallback(twice);
  bridge->RemoveCallback(Say("never attached"));
  t.Step();
  EXPECT_EQ(said, (Texts{"twice", "once"}));
  said.clear();
  bridge->ClearCallBack();
  t.Step();
  bridge->AddCallBack(twice);
  engine::Object::DestroyImmediate(bridge.Raw());
  t.Step();
  EXPECT_TRUE(said.empty());
}

TEST_F(EngineEventBridgeTest, TheDestroyBridgeCallsOnceWhenDestroyed) {
  auto bridge = object->AddComponent<DestroyInvoker>();
  bridge->AddCallBack(Say("destroyed"));
  t.Step(3);
  EXPECT_TRUE(said.empty());
  engine::Object::Destroy(object.Raw());
  t.Step(3);
  EXPECT_EQ(said, Texts{"destroyed"});
}

TEST_F(EngineEventBridgeTest, TheCreateBridgeCallsWhenAnInactiveObjectFirstBecomesActive) {
  // Inactive first, so that the callback is in place before the object becomes active for the
  // first time; the second activation adds no call.
  object->SetActive(false);
  auto bridge = object->AddComponent<CreateInvoker>();
  bridge->AddCallBack(Say("created"));
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(said, Texts{"created"});
}

TEST_F(EngineEventBridgeTest, LifeCycleBridgesFollowTheirCallbacks) {
  object->SetActive(false);
  t.world.clock().SetFixedDeltaTime(0.03125f);  // a fixed step every second frame
  object->AddComponent<FirstFrameInvoker>()->AddCallBack(Say("first frame"));
  object->AddComponent<LateFrameInvoker>()->AddCallBack(Say("late"));
  object->AddComponent<FixedStepInvoker>()->AddCallBack(Say("fixed"));
  object->AddComponent<EnableInvoker>()->AddCallBack(Say("enable"));
  object->AddComponent<DisableInvoker>()->AddCallBack(Say("disable"));
  object->AddComponent<DebugDrawInvoker>()->AddCallBack(Say("debug draw"));
  object->SetActive(true);
  // The first frame gives first frame and late, the second gives fixed before late. Debug draw is
  // attached but gets no message from these two steps, so it is missing from the list.
  t.Step(2);
  object->SetActive(false);
  EXPECT_EQ(said, (Texts{"enable", "first frame", "late", "fixed", "late", "disable"}));
}

TEST_F(EngineEventBridgeTest, MouseBridgesLogTheirPressTextWhenAsked) {
  auto down = object->AddComponent<MouseDownInvoker>();
  auto up = object->AddComponent<MouseUpInvoker>();
  down->AddCallBack(Say("down"));
  up->AddCallBack(Say("up"));
  EventDelivery::MouseDown(object);
  EventDelivery::MouseUp(object);
  EXPECT_TRUE(t.log->Entries().empty());
  // Logging is off by default; the callbacks run either way, which is why said holds both rounds
  // but the log only the second.
  down->m_ShowLog = true;
  up->m_ShowLog = true;
  EventDelivery::MouseDown(object);
  EventDelivery::MouseUp(object);
  EXPECT_EQ(said, (Texts{"down", "up", "down", "up"}));
  // The release writes the press's text.
  EXPECT_EQ(t.log->Texts(LogChannel::Info), (Texts{"MouseDown Obj", "MouseDown Obj"}));
}

TEST_F(EngineEventBridgeTest, PointerBridgesPassTheEventData) {
  auto click = object->AddComponent<PointerClickInvoker>();
  auto drag = object->AddComponent<PointDragInvoker>();
  std::vector<int32_t> ids;
  auto record = [&](engine::PointerEventData& data) { ids.push_back(data.pointerId); };
  click->AddCallBack(record);
  drag->AddCallBack(record);
  object->AddComponent<PointerDownInvoker>()->AddCallBack(record);
  object->AddComponent<PointerUpInvoker>()->AddCallBack(record);
  object->AddComponent<PointerExitInvoker>()->AddCallBack(record);
  engine::PointerEventData data;
  data.pointerId = 4;
  EventDelivery::PointerDown(object, data);
  EventDelivery::Drag(object, data);
  EventDelivery::PointerUp(object, data);
  click->m_UseDebugLog = true;
  EventDelivery::PointerClick(object, data);
  EventDelivery::PointerExit(object, data);
  // Round brackets make five elements of value 4, one for each bridge; braces would make the two
  // elements 5 and 4.
  EXPECT_EQ(ids, (std::vector<int32_t>(5, 4)));
  EXPECT_EQ(t.log->Texts(LogChannel::Info), Texts{"[MyLog]Obj Clicked"});
}

TEST_F(EngineEventBridgeTest, PhysicsAndParticleBridgesGetTheirMessages) {
  auto other = SceneObject::Create("Other");
  auto collider = other->AddComponent<engine::Collider>();
  auto collider2D = other->AddComponent<engine::Collider2D>();
  auto sayOther = [this](const std::string& event) {
    // event is captured by value, since the argument is a temporary that is gone when the callback
    // runs.
    return [this, event](const Ref<engine::Collider>& c) { said.push_back(event + " " + c->GetName()); };
  };
  object->AddComponent<TriggerEnterInvoker>()->AddCallBack(sayOther("enter"));
  object->AddComponent<TriggerStayInvoker>()->AddCallBack(sayOther("stay"));
  object->AddComponent<TriggerExitInvoker>()->AddCallBack(sayOther("exit"));
  object->AddComponent<TriggerEnter2DInvoker>()->AddCallBack(
      [this](const Ref<engine::Collider2D>& c) { said.push_back("enter 2D " + c->GetName()); });
  // The casts give the three handles one common type, which a braced list in a range for needs.
  for (auto bridge : {object->AddComponent<CollisionEnterInvoker>().Cast<AbstractCollisionInvoker>(),
                      object->AddComponent<CollisionStayInvoker>().Cast<AbstractCollisionInvoker>(),
                      object->AddComponent<CollisionExitInvoker>().Cast<AbstractCollisionInvoker>()}) {
    bridge->AddCallBack([this](const engine::Collision& c) { said.push_back("contact " + c.collider->GetName()); });
  }
  object->AddComponent<ParticleSystemStopInvoker>()->AddCallBack(Say("particles stopped"));
  object->AddComponent<ParticleTriggerInvoker>()->AddCallBack(Say("particle trigger"));

  engine::Collision collision;
  collision.collider = collider;
  EventDelivery::TriggerEnter(object, collider);
  EventDelivery::TriggerStay(object, collider);
  EventDelivery::TriggerExit(object, collider);
  EventDelivery::TriggerEnter2D(object, collider2D);
  EventDelivery::CollisionEnter(object, collision);
  EventDelivery::CollisionStay(object, collision);
  EventDelivery::CollisionExit(object, collision);
  EventDelivery::ParticleSystemStopped(object);
  EventDelivery::ParticleTrigger(object);
  EXPECT_EQ(said, (Texts{"enter Other", "stay Other", "exit Other", "enter 2D Other", "contact Other", "contact Other",
                         "contact Other", "particles stopped", "particle trigger"}));
}

TEST_F(EngineEventBridgeTest, AnimationEventsReachTheValueCallbacks) {
  auto bridge = object->AddComponent<AnimationFunctionInvoker>();
  Texts got;
  // An event fills one of the three parameters and the others arrive as null or 0. Marking null
  // apart from quoted text keeps a missing string distinct from an empty one, as the direct call
  // with an empty string shows.
  bridge->AddCallBack([&](AbstractValueInvoker::Text text, float value, int32_t number) {
    got.push_back(std::string(text ? "\"" + std::string(*text) + "\"" : "null") + " " + std::to_string(value) + " " +
                  std::to_string(number));
  });
  EventDelivery::AnimationEvent(object, "AmEvtFunction", 2.5f);
  EventDelivery::AnimationEvent(object, "AmEvtFunction", int32_t{7});
  EventDelivery::AnimationEvent(object, "AmEvtFunction", std::string("hit"));
  EventDelivery::AnimationEvent(object, "AmClipFunctuion", std::string("clip"));
  // This function takes no float, so the event reaches nobody: the result is 0 and got gains no
  // entry.
  EXPECT_EQ(EventDelivery::AnimationEvent(object, "AmClipFunctuion", 1.0f), 0);
  bridge->AmEvtFunction("");
  EXPECT_EQ(got, (Texts{"null 2.500000 0", "null 0.000000 7", "\"hit\" 0.000000 0", "\"clip\" 0.000000 0",
                        "\"\" 0.000000 0"}));
}

TEST_F(EngineEventBridgeTest, TheDelayComponentDropsItsCallsOnEveryDisable) {
  auto delays = object->AddComponent<ComponentDelayInvoke>();
  int calls = 0;
  delays->Delay(1, [&] { ++calls; });
  delays->DelayFrame(40, [&](const support::lang::Box&) { ++calls; });
  t.Step(32);  // half a second
  // At 64 steps a second, 32 steps are half of the 1 second delay and fewer than the 40 frames, so
  // both calls are still pending here. Disabling drops them, and enabling again does not bring
  // them back in the 128 steps that follow.
  delays->SetEnabled(false);
  delays->SetEnabled(true);
  t.Step(128);
  EXPECT_EQ(calls, 0);

  int32_t frame = -1;
  // 32 + 128 steps make this frame 160, so a delay of 2 frames lands on 162.
  delays->DelayFrame(2, [&] { frame = engine::Time::frameCount(); });
  delays->DelayFrame(0,
                     [&](const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) { ++calls; });
  t.Step(2);
  EXPECT_EQ(frame, 162);
  EXPECT_EQ(calls, 1);

  object->SetActive(false);
  // On an inactive object both forms refuse to start, with a warning and no call, even for a delay
  // of 0.
  delays->Delay(0, [&] { ++calls; });
  delays->DelayFrame(0, [&] { ++calls; });
  EXPECT_EQ(t.log->Texts(LogChannel::Warning),
            (Texts{"[MyLog]Delay startfail Obj", "[MyLog]DelayFrame startfail Obj"}));
  EXPECT_EQ(calls, 1);
}

}  // namespace
