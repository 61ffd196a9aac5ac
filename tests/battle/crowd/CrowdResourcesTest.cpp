// The shared resources on their own: the six material variants, the once-per-frame work on the
// clock, the spheres and the shared material properties, and the per-instance data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/crowd/QuenmarPlayerResources.h"
#include "engine/app/Application.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "tests/battle/crowd/CrowdAnimation.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Matrix4x4;
using engine::Vector4;
using Res = QuenmarPlayerResources;

// Members are built in declaration order: the world first, then the animation, then the resources
// that take it. Moving res above anim would pass an unbuilt reference.
class CrowdResourcesTest : public testing::Test {
 protected:
  vostre::test::TestWorld t;
  engine::Ref<QuenmarAnimation> anim = vostre::test::CrowdAnimation();
  std::shared_ptr<Res> res = vostre::test::CrowdResources(anim, engine::Ref<engine::Mesh>());

  // The property writes after the six keyword switches the material was made with.
  static std::vector<std::string> Names(const std::vector<engine::MaterialWrite>& writes) {
    // A material records its writes in order, so skipping the first six leaves only what Update
    // wrote. With six or fewer writes the result is empty.
    std::vector<std::string> names;
    for (std::size_t i = 6; i < writes.size(); ++i) names.push_back(writes[i].property);
    return names;
  }
};

TEST_F(CrowdResourcesTest, SixInstancedVariantsEachWithOnlyItsOwnKeyword) {
  ASSERT_EQ(res->mtrls.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const engine::Material& m = *res->mtrls[i].material;
    EXPECT_EQ(m.GetName(), Res::keywords[i]);
    EXPECT_EQ(m.ShaderName(), "Quenmar/Unlit");
    EXPECT_TRUE(m.enableInstancing);
    // The whole list is compared, so a keyword left on from another variant fails here.
    EXPECT_EQ(m.Keywords(), std::vector<std::string>{Res::keywords[i]});
  }
  EXPECT_EQ(std::string(Res::keywords[2]), "ROOTON_BLENDON_CROSSFADEROOTOFF");
  const engine::Ref<engine::Material> first = res->mtrls[0].material;
  // A second call with a fresh source material must keep the existing six, or references already
  // handed out, like first, would no longer be the ones in use.
  res->InitMaterial(vostre::test::CrowdMaterial(), engine::HideFlags::DontSave);
  EXPECT_EQ(res->mtrls[0].material, first) << "made once";
  // The enum value doubles as the index, so the order of MaterialState, keywords and mtrls has to
  // stay the same.
  EXPECT_EQ(res->GetMaterial(Res::MaterialState::RootOff_BlendOn_CrossFadeRootOff)->material, res->mtrls[5].material);
}

TEST_F(CrowdResourcesTest, SharedWorkRunsOncePerFrameWithTheFirstCallersDelta) {
  QuenmarMaterial& material = res->mtrls[3];
  t.Step();
  // Time and material properties are guarded separately. The second call changes nothing; the
  // third, for another material in the same frame, leaves time at 0.25 but still writes that
  // material's five properties.
  res->Update(0.25f, material);
  res->Update(0.5f, material);
  res->Update(0.5f, res->mtrls[0]);
  EXPECT_EQ(res->time, 0.25f);
  EXPECT_EQ(Names(material.material->Writes()),
            (std::vector<std::string>{"_Quenmar_TextureMatrix", "_MaxColorValue", "_MinColorValue", "_UseMinMax",
                                      "_Quenmar_TextureSize_NumPixelsPerFrame"}));
  EXPECT_EQ(res->mtrls[0].material->Writes().size(), 5u + 6u) << "six keyword switches, then its own properties once";
  // The 6 is two bones at three texels each.
  EXPECT_EQ(material.material->GetVector(Res::kTextureSize), Vector4(4, 4, 6, 0)) << "(width, height, bones x 3, 0)";
  EXPECT_EQ(material.material->GetTexture(Res::kTextureMatrix), engine::Ref<engine::Texture>(res->texture));

  t.Step();
  res->Update(0.125f, material);
  res->Update(0.125f, material);
  EXPECT_EQ(res->time, 0.375f);
  // Six keyword switches, then five properties in each of two frames; the repeated call in the
  // second frame adds none.
  EXPECT_EQ(material.material->Writes().size(), 6u + 10u);
}

TEST_F(CrowdResourcesTest, OutsidePlayTheGuardLetsEveryCallThrough) {
  engine::Application::SetIsPlaying(false);
  QuenmarExecuteOncePerFrame guard;
  guard.MarkAsExecuted();
  EXPECT_EQ(guard.frameCount, -1) << "nothing is marked outside play";
  // Both calls fall in the same frame, yet each adds its 0.25 because nothing blocks them outside
  // play.
  res->Update(0.25f, res->mtrls[3]);
  res->Update(0.25f, res->mtrls[3]);
  EXPECT_EQ(res->time, 0.5f);
  engine::Application::SetIsPlaying(true);
  // In play the mark holds for the current frame only: the guard is closed until the next step.
  guard.MarkAsExecuted();
  EXPECT_FALSE(guard.CanBeExecute());
  t.Step();
  EXPECT_TRUE(guard.CanBeExecute());
}

TEST_F(CrowdResourcesTest, PerInstanceDataFollowsRootMotionAndTheFade) {
  const QuenmarClip& run = anim->clips[0];
  const QuenmarClip& walk = anim->clips[2];  // root motion
  // The last three flags say which values must be present in the block. A value that does not
  // apply is left unset, not written as zero or identity.
  struct Case {
    bool rootMotion;
    const QuenmarClip* last;
    float fadeTime;
    float progress;
    bool rootMatrix;
    bool fadeVector;
    bool fadeMatrix;
  };
  const Case cases[] = {
      {false, nullptr, 0.5f, 0.1f, false, false, false},  // no previous clip
      {true, &walk, -1, 0, true, false, false},           // no fade length
      {false, &walk, 0.5f, 0.25f, false, true, true},     // fading a root-motion clip
      {false, &run, 0.5f, 0.5f, false, true, false},      // the fade's last moment
      {true, &run, 0.5f, 0.5625f, true, false, false},    // past it
  };
  for (const Case& c : cases) {
    engine::MaterialPropertyBlock mpb;
    // The root matrix follows the rootMotion argument, while the fade matrix depends on the
    // previous clip: walk brings one in the third case, run does not in the fourth.
    res->UpdatePlayingData(mpb, run, 7, run.frames[7], c.rootMotion, c.last, 4, c.fadeTime, c.progress);
    EXPECT_EQ(mpb.GetVector(Res::kFrameIndex), Vector4(7, 0, 0, 0));
    EXPECT_EQ(mpb.GetMatrix(Res::kRootMotion).has_value(), c.rootMatrix);
    if (c.rootMatrix) {
      EXPECT_EQ(*mpb.GetMatrix(Res::kRootMotion), Matrix4x4::Translate({0, 0, -7}));
    }
    ASSERT_EQ(mpb.GetVector(Res::kFrameIndexCrossFade).has_value(), c.fadeVector);
    if (c.fadeVector) {
      // The third component is the blend factor, 0.25 / 0.5 = 0.5 for walk and exactly 1 at the
      // fade's last moment, which still counts as fading.
      EXPECT_EQ(*mpb.GetVector(Res::kFrameIndexCrossFade),
                Vector4(4, static_cast<float>(c.last->pixelSegmentation), c.progress / c.fadeTime, 0));
    }
    EXPECT_EQ(mpb.GetMatrix(Res::kRootMotionCrossFade).has_value(), c.fadeMatrix);
  }
  // 0.75 / 0.5 would be 1.5; the factor is capped at 1.
  EXPECT_EQ(Res::CrossFadeBlendFactor(0.75f, 0.5f), 1);
  EXPECT_EQ(Res::CrossFadeBlendFactor(0.125f, 0.5f), 0.25f);
  // A fade of zero length never counts as blending, which keeps the factor from being computed as
  // 0 / 0.
  EXPECT_FALSE(Res::IsCrossFadeBlending(&run, 0, 0));
}

}  // namespace
