/*
 * Sends named events to a scene object and checks which components react, in what order and with
 * which argument. Register ties a name to a member function of one component type. Send then calls
 * it on each component of that type or a type derived from it, and returns how many it reached.
 * The handlers append to one shared list, so the expected text is also the call order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/AnimationEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::AnimationEvent;
using engine::AnimationEvents;
using engine::SceneObject;

std::vector<std::string> heard;

class Bridge : public engine::Behaviour {
 public:
  void OnHit() { heard.push_back("hit"); }
  void OnSound(const std::string& clip) { heard.push_back("sound " + clip); }
  // Ten times the speed, cut to an integer, so 1.5 reads "speed 15" here and "fast 1" in the
  // derived type. The text shows which override ran.
  virtual void OnSpeed(float speed) { heard.push_back("speed " + std::to_string(static_cast<int>(speed * 10))); }
  void OnCount(int32_t count) {
    // Thrown before anything is added, so a negative count shows only in the error log.
    if (count < 0) throw std::runtime_error("bad count");
    heard.push_back("count " + std::to_string(count));
  }
};

class FastBridge : public Bridge {
 public:
  void OnSpeed(float speed) override { heard.push_back("fast " + std::to_string(static_cast<int>(speed))); }
};

class Unrelated : public engine::Behaviour {};

TEST(AnimationEventsTest, EachComponentThatDeclaresTheNameGetsItWithItsArgument) {
  vostre::test::TestWorld t;
  AnimationEvents::Register("OnHit", &Bridge::OnHit);
  AnimationEvents::Register("OnSound", &Bridge::OnSound);
  AnimationEvents::Register("OnSpeed", &Bridge::OnSpeed);
  AnimationEvents::Register("OnCount", &Bridge::OnCount);
  auto object = SceneObject::Create("Model");
  object->AddComponent<Bridge>();
  object->AddComponent<Unrelated>();
  object->AddComponent<FastBridge>();
  object->SetActive(false);  // delivery does not depend on the active state

  EXPECT_EQ(AnimationEvents::Send(*object, {"OnHit"}), 2);
  AnimationEvents::Send(*object, {"OnSound", "Step"});
  AnimationEvents::Send(*object, {"OnSpeed", "", 1.5f});
  // The handler's parameter type picks the event field: text, float or integer. Here the integer
  // -1 is used and the fields before it are ignored.
  AnimationEvents::Send(*object, {"OnCount", "", 0, -1});
  EXPECT_EQ(AnimationEvents::Send(*object, {"OnNothing"}), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit", "hit", "sound Step", "sound Step", "speed 15", "fast 1"}));
  // Two equal errors: the first component's exception is logged and the second still gets the
  // event.
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error), (std::vector<std::string>{"bad count", "bad count"}));
}

}  // namespace
