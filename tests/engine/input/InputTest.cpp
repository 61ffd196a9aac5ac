/*
 * Feeds scripted keys, buttons and touches into a TestWorld and checks what Input reports frame by
 * frame. Calls on the script only queue a change; it becomes visible at the input phase of the
 * next Step(), so the tests alternate between scripting, stepping and reading. Touches also drive
 * the mouse position and button 0, which is why pointer checks appear in the touch tests. The
 * script is reached through a static accessor, and the last test makes sure that its state does
 * not pass from one world to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// What an update sees of the space key and the primary button, one line a frame.
class InputRecorder : public engine::Behaviour {
 public:
  // One entry for each update, with an empty string for a frame without input.
  std::vector<std::string> frames;

 protected:
  // Down, held and up are asked separately because they overlap: the frame of a press reports both
  // down and held, the frame of a release only up.
  void Update() override {
    std::string line;
    if (Input::GetKeyDown(KeyCode::Space)) line += "space down ";
    if (Input::GetKey(KeyCode::Space)) line += "space held ";
    if (Input::GetKeyUp(KeyCode::Space)) line += "space up ";
    if (Input::GetMouseButtonDown(0)) line += "button down ";
    if (Input::GetMouseButton(0)) line += "button held ";
    if (Input::GetMouseButtonUp(0)) line += "button up ";
    frames.push_back(line);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // Lists the current touches in order as "finger:phase ", for example "5:moved 7:began ". The
  // name table is indexed by the value of the phase, so its order must match the enum.
  std::string Phases() {
    std::string text;
    for (const engine::Touch& touch : Input::touches()) {
      static const char* const names[] = {"began", "moved", "stationary", "ended", "cancelled"};
      text += std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)] + " ";
    }
    return text;
  }

  vostre::test::TestWorld t;
  // Declared after the world, so the world already exists when the script is fetched.
  engine::InputScript& script = Input::Script();
};

TEST_F(InputTest, ThisFrameFlagsHoldForExactlyOneFrame) {
  auto recorder = engine::SceneObject::Create("Recorder")->AddComponent<InputRecorder>();
  t.Step();
  script.PressKey(KeyCode::Space);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // not before the next input phase
  t.Step();
  t.Step();
  script.ReleaseKey(KeyCode::Space);
  // Queued together with the release of the key, so both must show up in the same frame.
  script.PressMouseButton(0);
  t.Step();
  t.Step();
  script.ReleaseMouseButton(0);
  t.Step();
  t.Step();
  // Seven steps give seven entries. The leading and trailing empty ones show that nothing is
  // reported before the first press or after the last release.
  EXPECT_EQ(recorder->frames, (std::vector<std::string>{"", "space down space held ", "space held ",
                                                         "space up button down button held ", "button held ",
                                                         "button up ", ""}));
}

TEST_F(InputTest, KeysAndButtonsAreIndependent) {
  script.PressKey(KeyCode::S);
  script.PressMouseButton(1);
  t.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_TRUE(Input::anyKeyDown());
  // With no new input, the keys are still held but no longer newly pressed.
  t.Step();
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  // One index below the range and one above it; reading and scripting must both refuse them.
  for (int32_t button : {-1, 7}) {
    EXPECT_THROW(Input::GetMouseButton(button), support::lang::ArgumentOutOfRangeError);
    EXPECT_THROW(script.PressMouseButton(button), support::lang::ArgumentOutOfRangeError);
  }
}

TEST_F(InputTest, MousePositionBecomesCurrentAtTheInputPhase) {
  script.SetMousePosition({100, 200});
  EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
  t.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithDeltas) {
  // 5 is the finger's id, while GetTouch(0) below takes a position in the list.
  script.BeginTouch(5, {10, 10});
  t.Step();
  EXPECT_EQ(Phases(), "5:began ");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  EXPECT_EQ(Input::GetTouch(0).deltaTime, 0);
  t.Step();
  EXPECT_EQ(Phases(), "5:stationary ");
  EXPECT_EQ(Input::GetTouch(0).deltaTime, vostre::test::TestWorld::kStep);
  // From (10, 10) to (15, 12) gives the delta (5, 2) expected below.
  script.MoveTouch(5, {15, 12});
  script.BeginTouch(7, {300, 400});
  t.Step();
  EXPECT_EQ(Phases(), "5:moved 7:began ");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 400));
  // Moving and lifting within one frame reports only the ended phase, yet the movement is kept: 20
  // - 15 = 5 across and 12 - 12 = 0 up.
  script.MoveTouch(5, {20, 12});
  script.EndTouch(5);
  t.Step();
  EXPECT_EQ(Phases(), "5:ended 7:stationary ");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 12));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  script.CancelTouch(7);
  t.Step();
  EXPECT_EQ(Phases(), "7:cancelled ");
  // An ended or cancelled touch is listed for one frame and then dropped.
  t.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheFirstFingerIsThePointer) {
  // The touch has to win over this mouse position.
  script.SetMousePosition({1, 1});
  script.BeginTouch(3, {50, 60});
  t.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  script.BeginTouch(4, {500, 600});  // a second finger does not take the pointer over
  script.MoveTouch(3, {55, 65});
  t.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(55, 65, 0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  script.EndTouch(3);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  t.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));  // finger 4 began while 3 was the pointer
  EXPECT_EQ(Input::mousePosition(), Vector3(55, 65, 0));  // the pointer stays where the finger left
  // Once no finger is left, the next one to begin becomes the pointer, as finger 9 does.
  script.EndTouch(4);
  t.Step();
  script.BeginTouch(9, {7, 8});
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeen) {
  script.BeginTouch(1, {5, 5});
  // Both changes arrive before a single step, so they are spread over two frames; otherwise the
  // tap would be lost or never seen as began. Until its end has been reported, the finger id stays
  // taken.
  script.EndTouch(1);
  EXPECT_THROW(script.BeginTouch(1, {6, 6}), support::lang::ArgumentError);  // still listed
  t.Step();
  EXPECT_EQ(Phases(), "1:began ");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Nothing new is scripted here; the end queued earlier is reported now.
  t.Step();
  EXPECT_EQ(Phases(), "1:ended ");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  script.BeginTouch(1, {6, 6});  // the same finger again
  t.Step();
  EXPECT_EQ(Phases(), "1:began ");
}

TEST_F(InputTest, ScriptMistakesAreRefused) {
  script.BeginTouch(1, {0, 0});
  EXPECT_THROW(script.BeginTouch(1, {0, 0}), support::lang::ArgumentError);
  // Finger 2 never began, so it can be neither moved, ended nor cancelled.
  EXPECT_THROW(script.MoveTouch(2, {0, 0}), support::lang::ArgumentError);
  EXPECT_THROW(script.EndTouch(2), support::lang::ArgumentError);
  EXPECT_THROW(script.CancelTouch(2), support::lang::ArgumentError);
  t.Step();
  // Finger 1 is down, but it is the only touch and sits at index 0, so index 1 is out of range.
  EXPECT_THROW(Input::GetTouch(1), support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(Input::GetTouch(-1), support::lang::ArgumentOutOfRangeError);
}

TEST(InputWorldTest, EveryWorldStartsWithNothingPressed) {
  // The optional lets the test end one world and start another. Key and touch are deliberately
  // never released, so only the change of worlds can clear them.
  std::optional<vostre::test::TestWorld> world(std::in_place);
  Input::Script().PressKey(KeyCode::Space);
  Input::Script().BeginTouch(0, {1, 1});
  world->Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  world.reset();
  world.emplace();
  world->Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
