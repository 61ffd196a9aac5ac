/*
 * Feeds hand-made press, begin-drag and drag events to a line-drawing component and compares its
 * renderer positions, stored points and log lines with exact values. A press asks for a line
 * object that may arrive a frame later, so several tests wait for LineReady() before they drag,
 * while others check what happens when the line is late or never comes. Screen and camera are
 * matched so that a screen point keeps its x and y in the world, which lets expected points be
 * written in event coordinates. The Bezier overloads are static and are tested on their own,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/touch/text.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ContentFolders.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using HotFix_Vostre::text;

constexpr const char* kRay = "Assets/Prefabs/UIPage/RecruitmentPanel/Ray.prefab";

// The drawing component under a "UIMain" camera whose screen-to-world point is the screen point at
// depth 100 (a 1000 x 500 screen under an orthographic camera 250 high, centred on it). The line
// template loads a frame after it is first asked for.
class LineDrawingTest : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override { Template(kRay, R"({"components": [{"type": "LineRenderer"}]})"); }

  void SetUp() override {
    // Puts the default folders back before anything loads, because one test points TemplateRoot
    // elsewhere and the setting outlives the fixture object.
    Vostrelin::ContentFolders::Set({});
    ObjectManagerFixture::SetUp();
    MyDebuger::InitLogger();
    engine::Screen::SetSize(1000, 500);
    // The camera's half height of 250 around (500, 250) covers y from 0 to 500, and the 2:1 screen
    // makes that x from 0 to 1000, so screen (3, 4) becomes world (3, 4).
    if (withCamera) {
      auto holder = SceneObject::Create("UI Camera");
      holder->SetTag(text::kCameraTag);
      holder->transform()->SetPosition({500, 250, 0});
      auto camera = holder->AddComponent<engine::Camera>();
      camera->orthographic = true;
      camera->orthographicSize = 250;
    }
    // The component is added once the camera is in place and then gets one frame before any event
    // reaches it.
    drawing = SceneObject::Create("Drawing")->AddComponent<text>();
    world.Step();
  }

  static engine::PointerEventData At(float x, float y) {
    engine::PointerEventData data;
    data.position = Vector2(x, y);
    return data;
  }
  void Down(float x, float y) {
    auto data = At(x, y);
    drawing->OnPointerDown(data);
  }
  void BeginDrag(float x, float y) {
    auto data = At(x, y);
    drawing->OnBeginDrag(data);
  }
  void Drag(float x, float y) {
    auto data = At(x, y);
    drawing->OnDrag(data);
  }
  // A press, waited for until its line is ready.
  void Press(float x, float y) {
    Down(x, y);
    // A failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return drawing->LineReady(); }));
  }
  Ref<engine::LineRenderer> Line() const { return drawing->LineRender(); }
  int32_t Errors(const std::string& start) const {
    int32_t n = 0;
    // rfind with position 0 can match nowhere but at the start, so this is a prefix test and the
    // rest of the message may vary.
    for (const auto& line : Texts(engine::LogChannel::Error)) n += line.rfind("[MyLog]" + start, 0) == 0 ? 1 : 0;
    return n;
  }

  // SetUp reads this, so a derived fixture has to change it in its constructor; a test body would
  // be too late.
  bool withCamera = true;
  Ref<text> drawing;
};

// The press is stored once but drawn twice, giving a line of no length. Its z is the line's own
// depth of 115, not the 100 that the camera conversion yields.
TEST_F(LineDrawingTest, APressStartsALineOfTwoEqualPointsAtTheLineDepth) {
  Press(3, 4);
  ASSERT_TRUE(Line());
  EXPECT_EQ(Line()->GetPositions(), (std::vector<Vector3>{{3, 4, 115}, {3, 4, 115}}));
  EXPECT_EQ(drawing->Points(), (std::vector<Vector3>{{3, 4, 115}}));
  EXPECT_EQ(drawing->onclickcount, 1);
  ASSERT_EQ(drawing->m_listray.size(), 1u);
  EXPECT_EQ(drawing->m_listray[0]->transform()->parent(), drawing->transform());
  EXPECT_EQ(drawing->m_listray[0]->transform()->localPosition(), Vector3::Zero());
}

// The sixth stored point is the first to add a smoothed point: Bezier3 at t = 2 x (6 x 0.25 / 5000)
// through points 2 to 5, shifted by the drag offset.
TEST_F(LineDrawingTest, TheFifthDragAddsTheFirstSmoothedPoint) {
  Press(0, 0);
  BeginDrag(1, 0);  // the offset: press less drag start = (-1, 0, 0)
  // The press and these four drags make five stored points, one short of what smoothing needs, so
  // the line must stay at its two starting positions.
  for (int32_t i = 1; i <= 4; ++i) {
    Drag(2.0f * static_cast<float>(i), 0);
    EXPECT_EQ(Line()->positionCount(), 2) << "drag " << i;
  }
  Drag(10, 0);
  ASSERT_EQ(Line()->positionCount(), 3);
  const std::vector<Vector3>& m = drawing->Points();
  ASSERT_EQ(m.size(), 6u);
  // t comes to 0.0006. The expectation is built from the component's own stored points, so it
  // checks which four points and which t are used; the formula has its own test below.
  const Vector3 q = text::CalculatorBezier(2 * (6 * 0.25f / 5000), m[2], m[3], m[4], m[5]);
  EXPECT_EQ(Line()->GetPosition(2), Vector3(q.x, q.y, 115) + Vector3(-1, 0, 0));
  EXPECT_EQ(drawing->Index(), 3);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "m linerender.positionCount2   6"));
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "输出屏幕(10.00, 0.00, 100.00)"));
}

// One drawing serves all four cases, so this also shows that a new press revives drawing after a
// line has ended and starts again from a single stored point.
TEST_F(LineDrawingTest, LeavingTheRectangleWritesTheExitPointAgainAndEndsTheLine) {
  struct Case {
    std::string name;
    Vector2 exit;
    Vector3 written;
  };
  // The coordinate that crossed an edge is pulled back and the other is kept: an exit at x = 35 is
  // written as 30 with y still 7.
  const Case cases[] = {
      {"right", {35, 7}, {30, 7, 115}},
      {"left", {-9, 7}, {-8, 7, 115}},
      {"top: the line depth, not the world point's", {5, 50}, {5, 45, 115}},
      {"bottom", {5, -20}, {5, -12, 115}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Press(1, 1);
    Drag(test.exit.x, test.exit.y);
    EXPECT_FALSE(drawing->IsDrag());
    EXPECT_EQ(Line()->GetPositions(), (std::vector<Vector3>{{1, 1, 115}, test.written}));
    EXPECT_EQ(drawing->Index(), 3);
    // A copy, so the later drags cannot change what they are compared with.
    const std::vector<Vector3> ended = Line()->GetPositions();
    // These drags are back inside the rectangle, at x = 2 to 16, and would draw if the line had
    // not ended. The exit point itself is not stored either, which is why one point remains.
    for (int32_t i = 0; i < 8; ++i) Drag(2.0f + static_cast<float>(i) * 2, 3);
    EXPECT_EQ(Line()->GetPositions(), ended);
    EXPECT_EQ(drawing->Points().size(), 1u);
  }
}

// The drags to 0.5 and 0.7 find one and two stored points and are taken although they are close.
// At 0.9 three are stored and a step of 0.2 is refused, while 1.8 lies 1.1 from the last stored
// point and is taken.
TEST_F(LineDrawingTest, ANearPointCountsOnlyWhileTheLineHoldsTwoPointsOrFewer) {
  Press(0, 0);
  Drag(0.5f, 0);
  Drag(0.7f, 0);
  EXPECT_EQ(drawing->Points().size(), 3u);
  Drag(0.9f, 0);
  EXPECT_EQ(drawing->Points().size(), 3u);
  Drag(1.8f, 0);
  EXPECT_EQ(drawing->Points().size(), 4u);
}

TEST_F(LineDrawingTest, EachPressGetsItsOwnLineAndAKeptOneIsReused) {
  Press(0, 0);
  const Ref<engine::LineRenderer> first = Line();
  Press(5, 5);
  ASSERT_EQ(drawing->m_listray.size(), 2u);
  EXPECT_NE(Line(), first);
  EXPECT_EQ(first->positionCount(), 2);  // the earlier line stays

  // With three kept, the third press takes the third, at once.
  auto kept = SceneObject::Create("Kept");
  kept->AddComponent<engine::LineRenderer>();
  drawing->m_listray.push_back(kept);
  // Plain Down, without waiting: a kept object needs no load, so the line must be ready before any
  // frame has passed.
  Down(7, 7);
  EXPECT_TRUE(drawing->LineReady());
  EXPECT_EQ(Line(), kept->GetComponent<engine::LineRenderer>());
  EXPECT_EQ(drawing->m_listray.size(), 3u);
  EXPECT_EQ(drawing->onclickcount, 3);
}

TEST_F(LineDrawingTest, DragsWhileThePressLoadsChangeNothing) {
  Down(0, 0);
  EXPECT_FALSE(drawing->LineReady());
  BeginDrag(0, 0);
  Drag(5, 0);
  Drag(9, 0);
  EXPECT_TRUE(drawing->Points().empty());
  EXPECT_FALSE(Line());
  // A second press while the first loads counts, and its line is the one drawn on.
  Down(2, 2);
  BeginDrag(5, 2);  // begins while the press loads: the offset waits for the press point
  EXPECT_EQ(drawing->onclickcount, 2);
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return drawing->LineReady(); }));
  // Extra frames give both loads time to finish, so the late result of the first press would show
  // if it took over the line.
  world.Step(3);
  EXPECT_EQ(drawing->m_listray.size(), 2u);
  EXPECT_EQ(Line(), drawing->m_listray[1]->GetComponent<engine::LineRenderer>());
  EXPECT_EQ(drawing->Points(), (std::vector<Vector3>{{2, 2, 115}}));
  // Press point (2, 2) less drag start (5, 2) gives (-3, 0, 0), worked out although the drag began
  // before the line was there.
  EXPECT_EQ(drawing->DragOffset(), Vector3(-3, 0, 0));
}

// Both failures repeat with each press but are logged once, so the count stays at 1 after two
// attempts.
TEST_F(LineDrawingTest, AMissingOrGoneLineObjectIsLoggedOnceAndDrawsNothing) {
  BrimelFrame::ABFrame::ContentFolderSettings other;
  other.TemplateRoot = "Assets/Other/";
  Vostrelin::ContentFolders::Set(other);
  for (int32_t i = 0; i < 2; ++i) {
    Down(0, 0);
    world.Step(5);
    Drag(4, 0);
    EXPECT_FALSE(drawing->IsDrag());
    EXPECT_FALSE(drawing->LineReady());
  }
  EXPECT_EQ(Errors("text: no line object"), 1);

  // The next presses would reuse kept objects, which are gone.
  auto gone = SceneObject::Create("Gone");
  engine::Object::Destroy(gone);
  world.Step();
  // Four entries are enough for the third and fourth press to find a kept reference, and each one
  // refers to the destroyed object.
  drawing->m_listray.assign(4, gone);
  for (int32_t i = 0; i < 2; ++i) {
    Down(0, 0);
    world.Step();
    Drag(4, 0);
    EXPECT_FALSE(drawing->LineReady());
  }
  EXPECT_EQ(Errors("text: a kept line object is gone"), 1);
}

class NoCameraTest : public LineDrawingTest {
 protected:
  // Runs after the base initializer has set the flag to true and before SetUp looks at it.
  NoCameraTest() { withCamera = false; }
};

TEST_F(NoCameraTest, WithoutTheUiCameraAPressIsLoggedOnceAndDrawsNothing) {
  Down(0, 0);
  world.Step(5);
  Down(0, 0);
  world.Step(5);
  BeginDrag(1, 1);
  Drag(4, 0);
  EXPECT_FALSE(drawing->LineReady());
  EXPECT_EQ(Errors("text: no camera tagged UIMain"), 1);
}

TEST(LineBezierTest, EachDegreeRunsFromTheFirstPointToTheLast) {
  const Vector3 p[6] = {{0, 0, 0}, {1, 2, 0}, {3, 5, 1}, {4, -1, 2}, {6, 0, 3}, {8, 8, 8}};
  struct Case {
    int32_t degree;
    float t;
    Vector3 expected;
  };
  const Case cases[] = {
      {3, 0, p[0]}, {3, 1, p[3]}, {4, 0, p[0]}, {4, 1, p[4]}, {5, 0, p[0]}, {5, 1, p[5]},
  };
  // At t = 0 and t = 1 every weight is exactly 0 or 1, so exact comparison holds even in floating
  // point.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "degree " << c.degree << " t " << c.t);
    Vector3 got;
    if (c.degree == 3) got = text::CalculatorBezier(c.t, p[0], p[1], p[2], p[3]);
    if (c.degree == 4) got = text::CalculatorBezier(c.t, p[0], p[1], p[2], p[3], p[4]);
    if (c.degree == 5) got = text::CalculatorBezier(c.t, p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(got, c.expected);
  }
  // Points symmetric about the centre (2, 2, 2) meet it half way, in every degree.
  const Vector3 a(0, 0, 0), b(4, 0, 4), c(0, 4, 0), d(4, 4, 4);
  EXPECT_EQ(text::CalculatorBezier(0.5f, a, b, c, d), Vector3(2, 2, 2));
  EXPECT_EQ(text::CalculatorBezier(0.5f, a, b, Vector3(2, 2, 2), c, d), Vector3(2, 2, 2));
  EXPECT_EQ(text::CalculatorBezier(0.5f, a, b, Vector3(1, 3, 1), Vector3(3, 1, 3), c, d), Vector3(2, 2, 2));
  // The two end points weigh 3 x 0.75 x 0.0625 + 0.015625 = 0.15625, and 4 times that is 0.625.
  // Swapping t with 1 - t would give 3.375, which the half-way cases above cannot reveal.
  EXPECT_EQ(text::CalculatorBezier(0.25f, a, a, d, d), Vector3(0.625f, 0.625f, 0.625f));
}

}  // namespace
