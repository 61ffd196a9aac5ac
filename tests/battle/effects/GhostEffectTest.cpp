/*
 * Checks two effects: a ghost trail fed to a shader as position offsets, and a lightning strip
 * stretched between two points. For the trail, the fixture builds a character with a skinned mesh,
 * starts the effect with one step, then shows it and moves the character frame by frame, reading
 * results from the writes its material recorded. The strip tests place two ends, call
 * SetSanDianInfo and read the transform straight afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/GhostEffect.h"
#include "battle/effects/ThreeOneShakeLight.h"
#include "engine/assets/Material.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Material;
using engine::MaterialWrite;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Vector3;
using engine::Vector4;

Ref<Material> MakeMaterial(const std::string& name) { return Ref<Material>(std::make_shared<Material>(name, "Standard")); }

// The names of the vector writes a material received, in order.
std::vector<std::string> VectorWrites(const Material& material) {
  // Filtering by kind leaves out float writes such as _Alpha, so the counts in the tests are of
  // offsets only.
  std::vector<std::string> names;
  for (const MaterialWrite& write : material.Writes()) {
    if (write.kind == MaterialWrite::Kind::Vector) names.push_back(write.property);
  }
  return names;
}

class GhostEffectTest : public ::testing::Test {
 protected:
  // A character with one skinned mesh on a child.
  GhostEffectTest() {
    // The constructor body runs after all member initialisers, so character and characterMaterial
    // exist here although they are declared further down.
    Ref<SceneObject> body = SceneObject::Create("Body");
    body->transform()->SetParent(character->transform(), false);
    renderer = body->AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMaterials = {characterMaterial};
  }

  // Shader and count are set before the step because the effect starts during it; values set later
  // would miss the start.
  Ref<GhostEffect> Effect(int32_t count) {
    Ref<GhostEffect> effect = character->AddComponent<GhostEffect>();
    effect->curShader = shader;
    effect->m_CanYinCount = count;
    t.Step();  // start
    return effect;
  }

  // From the origin, the character stands at x = n after n calls, which the trail tests rely on
  // for their numbers.
  void MoveOneUnitAndStep() {
    character->transform()->SetPosition(character->transform()->position() + Vector3(1, 0, 0));
    t.Step();
  }

  // Declared first, so that the world exists before the objects below are created and outlives
  // them.
  vostre::test::TestWorld t;
  Ref<SceneObject> character = SceneObject::Create("Hero");
  Ref<SkinnedMeshRenderer> renderer;
  Ref<Material> characterMaterial = MakeMaterial("Hero");
  Ref<engine::Shader> shader{std::make_shared<engine::Shader>("Brimel/Ghost")};
};

TEST_F(GhostEffectTest, StartPutsTheRenderersOwnCopiesOnTheGhostShader) {
  Ref<GhostEffect> effect = Effect(4);
  ASSERT_EQ(effect->mats.size(), 1u);
  // The effect works on the renderer's own copy. Changing the shared material instead would put
  // every other user of it on the ghost shader, hence the checks that it keeps its shader and has
  // no writes.
  const Ref<Material> own = effect->mats.front();
  EXPECT_FALSE(own == characterMaterial);
  EXPECT_EQ(own->ShaderName(), "Brimel/Ghost");
  EXPECT_EQ(own->RenderQueue(), 3000);
  EXPECT_EQ(own->GetFloat("_Alpha"), 0.5f);
  EXPECT_EQ(characterMaterial->ShaderName(), "Standard");
  EXPECT_TRUE(characterMaterial->Writes().empty());
  EXPECT_EQ(effect->m_frameCount, 2);
}

TEST_F(GhostEffectTest, WritesTheTrailOnTheFirstFrameAfterShowingAndThenEverySecondFrame) {
  Ref<GhostEffect> effect = Effect(4);
  const Ref<Material> own = effect->mats.front();
  effect->ShowCanying();
  EXPECT_EQ(VectorWrites(*own).size(), 4u);  // showing writes once
  std::vector<int> writeFrames;
  for (int frame = 1; frame <= 6; ++frame) {
    // Recorded writes only accumulate, so a larger count after the step means that this frame
    // wrote.
    const size_t before = VectorWrites(*own).size();
    MoveOneUnitAndStep();
    if (VectorWrites(*own).size() > before) writeFrames.push_back(frame);
  }
  EXPECT_EQ(writeFrames, (std::vector<int>{1, 3, 5}));
  // Frame 5 wrote against the trail stored at frame 3 (x = 3) from x = 5.
  EXPECT_EQ(own->GetVector("_Offset0"), Vector4(-2, 0, 0, 0));
  // The newest position sits at the back, and the trail holds no more than the count of 4.
  EXPECT_EQ(effect->offsets.back(), Vector3(5, 0, 0));
  EXPECT_EQ(effect->offsets.size(), 4u);
}

struct CountCase {
  const char* name;
  int32_t count;
  // The offsets expected from a single write, in order.
  std::vector<std::string> written;
};

class GhostEffectCounts : public GhostEffectTest, public ::testing::WithParamInterface<CountCase> {};

// A count of 8 is capped at six offsets, and zero or a negative count writes none, without
// failing.
TEST_P(GhostEffectCounts, WritesAtMostSixOffsetsAndNoneForNoTrail) {
  Ref<GhostEffect> effect = Effect(GetParam().count);
  effect->ShowCanying();
  MoveOneUnitAndStep();
  std::vector<std::string> once = VectorWrites(*effect->mats.front());
  // Showing and the first step each write one batch, so only the first is compared by name. The
  // min stops resize from padding a short list with empty names.
  once.resize(std::min(once.size(), GetParam().written.size()));
  EXPECT_EQ(once, GetParam().written);
  // Two batches: 12 writes for Eight, 4 for Two and 0 for the last two cases.
  EXPECT_EQ(VectorWrites(*effect->mats.front()).size(), 2 * GetParam().written.size());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GhostEffectCounts,
    ::testing::Values(CountCase{"Eight", 8, {"_Offset0", "_Offset1", "_Offset2", "_Offset3", "_Offset4", "_Offset5"}},
                      CountCase{"Two", 2, {"_Offset0", "_Offset1"}}, CountCase{"Zero", 0, {}},
                      CountCase{"Negative", -3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GhostEffectTest, HidingStopsTheTrailAndDisablesTheRenderers) {
  Ref<GhostEffect> effect = Effect(4);
  effect->ShowCanying();
  EXPECT_TRUE(renderer->enabled());
  effect->HideCanying();
  EXPECT_FALSE(character->activeSelf());
  EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(effect->m_show);
  // Clearing the trail keeps positions from before the hiding out of the next show.
  EXPECT_TRUE(effect->offsets.empty());
  effect->ShowCanying();
  EXPECT_TRUE(character->activeSelf());
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(GhostEffectTest, SetMainTextureCollectsTheRenderersWhenNotStarted) {
  // The component is added directly and not through Effect, which would step the world and start
  // it; SetMainTexture has to find the renderers by itself.
  Ref<GhostEffect> effect = character->AddComponent<GhostEffect>();
  Ref<engine::RenderTexture> texture = engine::RenderTexture::Create(4, 4);
  effect->SetMainTexture(texture);
  EXPECT_TRUE(renderer->material()->mainTexture() == Ref<engine::Texture>(texture));
}

// From, to, scale, right.
struct StripCase {
  const char* name;
  Vector3 from;
  Vector3 to;
  Vector3 scale;
  Vector3 right;
};

class LightningStrip : public ::testing::TestWithParam<StripCase> {
 protected:
  vostre::test::TestWorld t;
};

// Length is measured on the ground and multiplied by 0.032: from (0, 0, 0) to (20, 5, 0) it is 20,
// so x is 0.64, and the height of 5 is ignored. The other two axes stay at 0.32. The strip sits at
// the start, with its right axis pointing from the end back to the start.
TEST_P(LightningStrip, StretchesAlongTheGroundFromStartToEnd) {
  const StripCase c = GetParam();
  Ref<SceneObject> start = SceneObject::Create("Start");
  Ref<SceneObject> end = SceneObject::Create("End");
  start->transform()->SetPosition(c.from);
  end->transform()->SetPosition(c.to);
  Ref<SceneObject> strip = SceneObject::Create("Lightning");
  // Starting inactive shows that SetSanDianInfo itself switches the strip on.
  strip->SetActive(false);
  Ref<ThreeOneShakeLight> light = strip->AddComponent<ThreeOneShakeLight>();
  light->SetSanDianInfo(start->transform(), end->transform());
  EXPECT_TRUE(strip->activeSelf());
  EXPECT_EQ(strip->transform()->position(), c.from);
  EXPECT_EQ(strip->transform()->localScale(), c.scale);
  EXPECT_EQ(strip->transform()->right(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Ends, LightningStrip,
                         ::testing::Values(StripCase{"Along", {0, 0, 0}, {20, 5, 0}, {0.64f, 0.32f, 0.32f}, {-1, 0, 0}},
                                           StripCase{"Back", {0, 0, 0}, {0, 0, -10}, {0.32f, 0.32f, 0.32f}, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LightningStripEnds, DoesNothingWhileAnEndIsMissing) {
  vostre::test::TestWorld t;
  Ref<SceneObject> start = SceneObject::Create("Start");
  Ref<SceneObject> end = SceneObject::Create("End");
  end->transform()->SetPosition({20, 0, 0});
  Ref<ThreeOneShakeLight> light = SceneObject::Create("Lightning")->AddComponent<ThreeOneShakeLight>();
  light->SetSanDianInfo(start->transform(), end->transform());
  engine::Object::DestroyImmediate(end);
  // The call above has already stretched the strip over 20 units. Resetting the scale makes
  // another stretch in the next step visible, as x would return to 0.64.
  light->transform()->SetLocalScale({1, 1, 1});
  t.Step();
  EXPECT_EQ(light->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
