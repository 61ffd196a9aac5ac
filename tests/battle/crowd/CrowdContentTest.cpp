// A baked animation as content carries it: a settings asset read from JSON, matrices as their
// e00..e33 fields, enums as integers, missing members keeping their defaults.

#include <gtest/gtest.h>

#include "battle/crowd/QuenmarAnimation.h"
#include "engine/assets/TypeRegistry.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

TEST(CrowdContentTest, TheBakedAnimationReadsFromJson) {
  // The text leaves out sphereRadius, parentBoneIndex and rootMotionDeltaRotation to show their
  // defaults, and gives just the matrix entries that are not zero.
  const engine::Json json = engine::Json::parse(R"({
    "guid": "8f1c", "name": "Orc", "rootBoneIndex": 0, "textureWidth": 64, "textureHeight": 32,
    "lodDistances": [12.5, 30],
    "bones": [{"name": "Root", "guid": "b0", "isExposed": true, "childrenBonesIndices": [1],
               "bindpose": {"e00": 1, "e11": 1, "e22": 1, "e33": 1, "e13": 2}}],
    "clips": [{"name": "Run", "length": 1, "fps": 30, "wrapMode": 1, "pixelSegmentation": 96,
               "events": [{"eventName": "Step", "frameIndex": 4}],
               "frames": [{"matrices": [{"e00": 1, "e11": 1, "e22": 1, "e33": 1}], "rootMotionDeltaPositionL": 0.5}]}]
  })");
  QuenmarAnimation anim;
  engine::FieldIssues issues;
  ASSERT_TRUE(engine::TypeRegistry::Instance().Read(json, anim, issues));
  // Missing members are not issues; they keep their defaults silently.
  EXPECT_TRUE(issues.empty());
  EXPECT_EQ(anim.guid, "8f1c");
  EXPECT_EQ(anim.textureWidth, 64);
  EXPECT_EQ(anim.lodDistances, (std::vector<float>{12.5f, 30}));
  EXPECT_EQ(anim.sphereRadius, 1) << "missing: the default";
  ASSERT_EQ(anim.bones.size(), 1u);
  EXPECT_EQ(anim.bones[0].parentBoneIndex, -1);
  // e13 is row 1, column 3, the y translation, so the origin moves to (0, 2, 0). Reading rows and
  // columns the other way round would leave the origin where it is.
  EXPECT_EQ(anim.bones[0].bindpose.MultiplyPoint3x4({0, 0, 0}), engine::Vector3(0, 2, 0));
  ASSERT_EQ(anim.clips.size(), 1u);
  const QuenmarClip& run = anim.clips[0];
  // The integer 1 in the JSON is Loop.
  EXPECT_EQ(run.wrapMode, QuenmarWrapMode::Loop);
  // The count comes from length * fps = 1 * 30, not from the stored frames, of which this clip has
  // just one.
  EXPECT_EQ(run.FrameCount(), 30);
  EXPECT_EQ(run.events[0].eventName, "Step");
  ASSERT_EQ(run.frames.size(), 1u);
  EXPECT_EQ(run.frames[0].matrices[0], engine::Matrix4x4::Identity());
  EXPECT_EQ(run.frames[0].rootMotionDeltaPositionL, 0.5f);
  EXPECT_EQ(run.frames[0].rootMotionDeltaRotation, engine::Quaternion::Identity());
}

}  // namespace
