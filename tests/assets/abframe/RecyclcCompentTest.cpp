// The timed recycler of the framework handing pooled effects back to the instance pool.

#include <gtest/gtest.h>

#include "framework/tool/RecyclcCompent.h"
#include "framework/tool/SceneObjectExtension.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

constexpr const char* kSpark = "Assets/Prefabs/Effect/Spark.prefab";
constexpr float kFrame = 0.125f;

class RecyclcCompentTest : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override {
    Template(kSpark, R"({"components": [{"type": "BrimelFrame.Tool.RecyclcCompent"}]})");
  }

  // Frames until the pool holds the object again; -1 when it does not within limit frames.
  int FramesUntilPooled(int limit = 20) {
    for (int frame = 1; frame <= limit; ++frame) {
      world.Step(1, kFrame);
      if (Pooled(kSpark) == 1) return frame;
    }
    return -1;
  }
};

TEST_F(RecyclcCompentTest, AnEffectGoesBackToThePoolAfterItsTime) {
  Ref<SceneObject> spark = Make(kSpark);
  ASSERT_TRUE(spark);
  ASSERT_TRUE(spark->GetComponent<BrimelFrame::Tool::RecyclcCompent>());
  EXPECT_EQ(FramesUntilPooled(), 6);  // 0.7 s at 0.125 s a frame
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(spark->transform()->parent(), Pool().mRecycleTs());

  // Lent again it stays hidden until its user shows it (as the effect factory does); then it
  // counts down afresh.
  EXPECT_EQ(Make(kSpark), spark);
  EXPECT_FALSE(spark->activeSelf());
  SceneObjectExtension::Show(spark);
  EXPECT_EQ(FramesUntilPooled(), 6);
}

TEST_F(RecyclcCompentTest, AnEffectMadeInactiveByOthersIsLeftAloneUntilEnabledAgain) {
  Ref<SceneObject> spark = Make(kSpark);
  world.Step(3, kFrame);
  spark->SetActive(false);
  EXPECT_EQ(FramesUntilPooled(), -1);
  spark->SetActive(true);
  EXPECT_EQ(FramesUntilPooled(), 6);
}

}  // namespace
