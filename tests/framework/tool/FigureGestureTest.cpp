#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/DrawCircleCheck.h"
#include "framework/tool/FigureGesture.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Vector2;

// One 20-pixel step a direction code.
Vector2 StepOf(int code) {
  static const Vector2 steps[] = {{20, 0}, {20, 20}, {0, 20}, {-20, 20}, {-20, 0}, {-20, -20}, {0, -20}, {20, -20}};
  return steps[code - 1];
}

std::vector<Vector2> Trail(const std::vector<int>& codes, Vector2 start = {500, 500}) {
  std::vector<Vector2> trail{start};
  for (int code : codes) trail.push_back(trail.back() + StepOf(code));
  return trail;
}

bool Judge(FigureGesture& gesture, const std::vector<Vector2>& trail) {
  gesture.Init();
  gesture.swipeDatas = trail;
  gesture.Motion();
  return gesture.isCircle;
}

TEST(FigureGestureTest, SingleStepsGetTheirCompassCodes) {
  for (int code = 1; code <= 8; ++code) {
    EXPECT_EQ(FigureGesture::Direction({0, 0}, StepOf(code)), code) << code;
  }
  // Boundaries are inclusive at the upper end of each band.
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(22.5f, 1), 1);
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(67.5f, 1), 8);
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(-67.5f, 4), 3);
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(-22.5f, 3), 4);
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(-10, 1), 7);
  EXPECT_EQ(FigureGesture::GetDirByAngQuad(10, 5), 0);
}

TEST(FigureGestureTest, CodeSequencesAreJudged) {
  struct Case {
    std::vector<int> codes;
    bool circle;
  };
  const Case cases[] = {
      {{3, 4, 5, 6, 7, 8, 1, 2}, true},  // counter-clockwise from up: one break at 8 to 1
      {{8, 7, 6, 5, 4, 3, 2, 1}, true},  // clockwise, no break
      {{1, 2, 3, 4, 5, 6, 7}, false},    // seven directions are too few
      {{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}, true},  // repeats collapse
      {{1, 2, 1, 2, 1, 2, 1, 2}, false},
      {{1, 2, 3, 5, 6, 7, 8, 1, 2}, true},      // one skipped direction: two breaks, no double
      {{1, 2, 3, 5, 6, 8, 1, 2, 3}, false},     // three breaks
      {{1, 2, 3, 4, 2, 6, 7, 8}, false},        // two breaks side by side make a double
  };
  FigureGesture gesture;
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(gesture, Trail(c.codes)), c.circle) << ::testing::PrintToString(c.codes);
  }
}

TEST(FigureGestureTest, ShortAndEmptyTrailsAreNoCircle) {
  FigureGesture gesture;
  EXPECT_FALSE(Judge(gesture, {}));
  std::vector<Vector2> jitter;
  for (int i = 0; i < 40; ++i) jitter.push_back({100 + 4.5f * std::cos(i * 0.5f), 100 + 4.5f * std::sin(i * 0.5f)});
  EXPECT_FALSE(Judge(gesture, jitter));  // every point within 9 of the first
  EXPECT_EQ(gesture.swipeDatas.size(), 1u);
}

TEST(FigureGestureTest, AVerdictDoesNotCarryOver) {
  FigureGesture gesture;
  EXPECT_TRUE(Judge(gesture, Trail({3, 4, 5, 6, 7, 8, 1, 2})));
  EXPECT_FALSE(Judge(gesture, Trail({1, 1, 1, 1, 1, 1, 1, 1})));
  // Motion alone clears the codes of the last judgement too.
  gesture.swipeDatas = Trail({3, 4, 5, 6, 7, 8, 1, 2});
  gesture.Motion();
  EXPECT_TRUE(gesture.isCircle);
  gesture.swipeDatas = Trail({1, 2, 3});
  gesture.Motion();
  EXPECT_FALSE(gesture.isCircle);
}

// Strokes drawn with the scripted pointer: one position a frame from the press to the release.
class DrawCircleCheckTest : public ::testing::Test {
 protected:
  void Draw(const std::vector<Vector2>& stroke) {
    auto& script = engine::Input::Script();
    script.SetMousePosition(stroke.front());
    script.PressMouseButton(0);
    t.Step();
    for (size_t i = 1; i < stroke.size(); ++i) {
      script.SetMousePosition(stroke[i]);
      t.Step();
    }
    script.ReleaseMouseButton(0);
    t.Step();
  }

  static std::vector<Vector2> Arc(float turns, int points) {
    std::vector<Vector2> arc;
    for (int i = 0; i <= points; ++i) {
      const float a = 6.2831855f * turns * static_cast<float>(i) / static_cast<float>(points);
      arc.push_back({540 + 200 * std::cos(a), 960 + 200 * std::sin(a)});
    }
    return arc;
  }

  std::vector<std::string> Infos() { return t.log->Texts(engine::LogChannel::Info); }

  vostre::test::TestWorld t;
  engine::Ref<DrawCircleCheck> bench = engine::SceneObject::Create("Bench")->AddComponent<DrawCircleCheck>();
};

TEST_F(DrawCircleCheckTest, ACircleIsReportedAndOtherStrokesAreNot) {
  t.Step();  // the bench starts
  Draw(Arc(1, 36));
  EXPECT_EQ(Infos(), std::vector<std::string>{"画出了圆形"});
  Draw(Arc(0.5f, 18));
  Draw({{100, 100}, {150, 110}, {200, 120}, {250, 130}, {300, 140}});
  EXPECT_EQ(Infos(), std::vector<std::string>{"画出了圆形"});
  Draw(Arc(-1.1f, 40));  // clockwise, a little past a full turn
  EXPECT_EQ(Infos(), (std::vector<std::string>{"画出了圆形", "画出了圆形"}));
}

}  // namespace
