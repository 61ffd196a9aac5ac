// Delayed calls by name: due on game time, kept through disabling and deactivation, dropped by a
// cancel or the behaviour's destruction.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/InvokableMethods.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::InvokableMethods;
using engine::SceneObject;

class Closer : public engine::Behaviour {
 public:
  // Turns game time into a frame number: steps are 1/64 s, so 0.15625 s gives 10. Rounding keeps a
  // small float error from showing the frame before.
  void Close() { calls.push_back("close at " + std::to_string(static_cast<int>(std::lround(engine::Time::time() * 64)))); }
  virtual void Again() { calls.push_back("again"); }
  std::vector<std::string> calls;
};

class LateCloser : public Closer {
 public:
  void Again() override { calls.push_back("late again"); }
};

class InvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Invoke finds methods by name in this registry, so they must be registered before a test
    // schedules anything.
    InvokableMethods::Register("Close", &Closer::Close);
    InvokableMethods::Register("Again", &Closer::Again);
    closer = SceneObject::Create("Panel")->AddComponent<Closer>();
  }
  // Declared before the handle, so the world is built first and the handle is let go before the
  // world ends.
  vostre::test::TestWorld t;
  engine::Ref<Closer> closer;
};

TEST_F(InvokeTest, TheCallComesInTheFirstFrameAtOrAfterItsGameTime) {
  // 10 steps of 1/64 s are 0.15625 s: the call waits for the 10th frame.
  ASSERT_TRUE(closer->Invoke("Close", 0.15f));
  EXPECT_TRUE(closer->IsInvoking("Close"));
  // Nine steps make 0.140625 s, still short of 0.15.
  t.Step(9);
  EXPECT_TRUE(closer->calls.empty());
  t.Step(1);
  EXPECT_EQ(closer->calls, std::vector<std::string>{"close at 10"});
  EXPECT_FALSE(closer->IsInvoking());
  // The call comes once; twenty more frames bring no repeat.
  t.Step(20);
  EXPECT_EQ(closer->calls.size(), 1u);
}

TEST_F(InvokeTest, ZeroNegativeAndNotFiniteDelaysComeInTheNextFrame) {
  // These delays are all treated as none. NaN compares false with any time and infinity is never
  // reached, so used as they are, such calls would never come due.
  for (float seconds : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    closer->calls.clear();
    ASSERT_TRUE(closer->Invoke("Close", seconds));
    // Even without a delay the method does not run inside Invoke; it waits for the next frame.
    EXPECT_TRUE(closer->calls.empty()) << seconds;
    t.Step(1);
    EXPECT_EQ(closer->calls.size(), 1u) << seconds;
  }
}

TEST_F(InvokeTest, TheCallGoesOnWhileDisabledOrInactiveAndEndsWithDestruction) {
  // Due in the 7th frame, at 0.109375 s, so ten steps are enough.
  closer->Invoke("Close", 0.1f);
  closer->SetEnabled(false);
  closer->sceneObject()->SetActive(false);
  t.Step(10);
  EXPECT_EQ(closer->calls.size(), 1u);

  auto other = SceneObject::Create("Other")->AddComponent<Closer>();
  other->Invoke("Close", 0.1f);
  // Destroyed while its call is pending; the steps that follow go past the due time.
  engine::Object::Destroy(other->sceneObject());
  t.Step(10);
  EXPECT_FALSE(other);
}

TEST_F(InvokeTest, CancelDropsAllCallsOrThoseOfOneName) {
  closer->Invoke("Close", 0.1f);
  closer->Invoke("Again", 0.1f);
  // Both calls are due at the same time, so only the name decides which is dropped.
  closer->CancelInvoke("Close");
  EXPECT_FALSE(closer->IsInvoking("Close"));
  EXPECT_TRUE(closer->IsInvoking("Again"));
  t.Step(10);
  EXPECT_EQ(closer->calls, std::vector<std::string>{"again"});

  closer->calls.clear();
  closer->Invoke("Close", 0.1f);
  closer->Invoke("Again", 0.2f);
  // Without a name both go; twenty steps make 0.3125 s, past the later delay of 0.2.
  closer->CancelInvoke();
  t.Step(20);
  EXPECT_TRUE(closer->calls.empty());
}

TEST_F(InvokeTest, ADerivedTypeUsesItsBasesRegistrationWithVirtualDispatch) {
  auto late = SceneObject::Create("Late")->AddComponent<LateCloser>();
  // Nothing was registered for LateCloser itself. The entry made for Closer is found, and calling
  // a virtual method through its member pointer runs the override.
  ASSERT_TRUE(late->Invoke("Again", 0));
  t.Step(1);
  EXPECT_EQ(late->calls, std::vector<std::string>{"late again"});
}

TEST_F(InvokeTest, AnUnknownNameIsAnErrorAndSchedulesNothing) {
  // Refused at once with false instead of failing when due. The error names the object and the
  // method, as in "Panel.Open".
  EXPECT_FALSE(closer->Invoke("Open", 0.1f));
  EXPECT_FALSE(closer->IsInvoking());
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, "Trying to Invoke method: Panel.Open couldn't be called."));
}

}  // namespace
