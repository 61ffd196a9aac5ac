// The effects that take assets from the store or go back to the instance pool, over the real
// resource cache and pool with their bundle served from memory.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/effects/BossDeathLightEffect.h"
#include "battle/effects/CanYingEffect.h"
#include "battle/effects/GhostItem.h"
#include "engine/assets/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ObjectFinds.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace {

using engine::Material;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Vector3;

constexpr const char* kLightTemplate = "Assets/Prefabs/Effect/BossDeathLight.prefab";

class PooledEffects : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override {
    Template(kLightTemplate);
    if (withShader) {
      writer.AddAsset(CanYingEffect::kGhostShaderPath, engine::AssetKind::Shader, R"({"name": "Brimel/UnlitGhost"})");
      Catalogue(CanYingEffect::kGhostShaderPath, kBundle, CanYingEffect::kGhostShaderPath);
    }
  }

  // A moving character with two skinned meshes, each with a material and a pose.
  Ref<CanYingEffect> Character() {
    character = SceneObject::Create("Hero");
    for (const char* part : {"Body", "Cloak"}) {
      Ref<SceneObject> child = SceneObject::Create(part);
      child->transform()->SetParent(character->transform(), false);
      Ref<SkinnedMeshRenderer> renderer = child->AddComponent<SkinnedMeshRenderer>();
      renderer->sharedMaterials = {Ref<Material>(std::make_shared<Material>(part, "Standard"))};
      renderer->sharedMesh = Ref<engine::Mesh>(std::make_shared<engine::Mesh>(part));
      renderer->sharedMesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
      renderers.push_back(renderer);
    }
    Ref<CanYingEffect> effect = character->AddComponent<CanYingEffect>();
    EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return effect->_shaderReady; }));
    return effect;
  }

  // Frames of 1/16 s: a bake is due every fourth frame (0.25 s >= 0.2 s), a fade lasts five.
  void Frames(int n, bool moving = true) {
    for (int i = 0; i < n; ++i) {
      if (moving) character->transform()->SetPosition(character->transform()->position() + Vector3(0.5f, 0, 0));
      world.Step(1, 0.0625f);
    }
  }

  // Copies showing (active), and all copies ever made (under the shared parent, hidden ones too).
  static size_t Showing() { return engine::FindObjectsOfType<GhostItem>().size(); }
  static int32_t Made() {
    Ref<SceneObject> parent = SceneObject::Find(GhostItem::kParentName);
    return parent ? parent->transform()->childCount() : 0;
  }
  int32_t Bakes() const { return renderers[0]->bakeCount() + renderers[1]->bakeCount(); }

  bool withShader = true;
  Ref<SceneObject> character;
  std::vector<Ref<SkinnedMeshRenderer>> renderers;
};

TEST_F(PooledEffects, BakesEachMeshOncePerIntervalWhileMovingAndReusesFadedCopies) {
  Ref<CanYingEffect> effect = Character();
  ASSERT_TRUE(effect->ghostShader);
  effect->ShowCanYing();
  Frames(3);
  EXPECT_EQ(Bakes(), 0);
  Frames(1);
  EXPECT_EQ(Bakes(), 2);
  EXPECT_EQ(Made(), 2);
  Frames(4);  // the first copies still fade: two new ones
  EXPECT_EQ(Bakes(), 4);
  EXPECT_EQ(Made(), 4);
  EXPECT_EQ(effect->m_ghostItemStack.size(), 0u);
  Frames(1);  // five frames after the first bake those copies are back
  EXPECT_EQ(effect->m_ghostItemStack.size(), 2u);
  EXPECT_EQ(Showing(), 2u);
  Frames(3);  // the next bake takes them from the stack
  EXPECT_EQ(Bakes(), 6);
  EXPECT_EQ(Made(), 4);
  EXPECT_EQ(effect->m_ghostItemStack.size(), 0u);
  EXPECT_EQ(Showing(), 4u);
}

TEST_F(PooledEffects, MakesNoCopyWhileStandingStill) {
  Ref<CanYingEffect> effect = Character();
  effect->ShowCanYing();
  Frames(12, false);
  EXPECT_EQ(Bakes(), 0);
  EXPECT_EQ(Made(), 0);
}

TEST_F(PooledEffects, ACopyHasItsOwnMaterialOnTheGhostShaderAndFadesOut) {
  Ref<CanYingEffect> effect = Character();
  effect->ShowCanYing();
  Frames(4);
  const auto copies = engine::FindObjectsOfType<GhostItem>();
  ASSERT_EQ(copies.size(), 2u);
  const Ref<GhostItem> copy = copies.front();
  const Ref<Material> material = copy->meshRenderer->material();
  ASSERT_TRUE(material);
  EXPECT_FALSE(material == renderers[0]->material());
  EXPECT_EQ(material->ShaderName(), "Brimel/UnlitGhost");
  EXPECT_EQ(renderers[0]->material()->ShaderName(), "Standard");
  EXPECT_FALSE(copy->meshRenderer->receiveShadows);
  EXPECT_EQ(copy->meshRenderer->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(copy->mMesh()->VertexCount(), 3);
  EXPECT_TRUE(copy->sceneObject()->GetComponent<engine::MeshFilter>()->mesh == copy->mMesh());
  EXPECT_EQ(copy->transform()->parent()->GetName(), GhostItem::kParentName);
  EXPECT_EQ(copy->m_startCol.a, 0.9f);
  EXPECT_TRUE(renderers[0]->material()->Colors().count("_Color") == 0);
}

TEST_F(PooledEffects, CopiesOfAGoneEffectDestroyThemselvesAndItsShaderGoesBack) {
  Ref<CanYingEffect> effect = Character();
  EXPECT_EQ(Refs(CanYingEffect::kGhostShaderPath), 1);
  effect->ShowCanYing();
  Frames(4);
  Frames(5);  // the first two copies are free again, two more are fading
  ASSERT_EQ(effect->m_ghostItemStack.size(), 2u);
  engine::Object::Destroy(character);
  Frames(1, false);
  EXPECT_EQ(Refs(CanYingEffect::kGhostShaderPath), 0);
  EXPECT_EQ(Made(), 2);  // the free ones went with the effect; the fading ones finish their fade
  Frames(5, false);
  EXPECT_EQ(Made(), 0);
}

class PooledEffectsWithoutShader : public PooledEffects {
 protected:
  PooledEffectsWithoutShader() { withShader = false; }
};

TEST_F(PooledEffectsWithoutShader, CopiesKeepTheRenderersShader) {
  Ref<CanYingEffect> effect = Character();
  EXPECT_FALSE(effect->ghostShader);
  effect->ShowCanYing();
  Frames(4);
  const auto copies = engine::FindObjectsOfType<GhostItem>();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies.front()->meshRenderer->material()->ShaderName(), "Standard");
}

TEST_F(PooledEffects, TheBossLightGoesBackToThePoolOnceOnTheFrameItsTimeIsReached) {
  Ref<SceneObject> light = Make(kLightTemplate);
  ASSERT_TRUE(light);
  Ref<BossDeathLightEffect> effect = light->AddComponent<BossDeathLightEffect>();
  effect->m_ScalSpeed = 1;
  effect->Show({1, 2, 3}, {2, 2, 2});
  EXPECT_EQ(light->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(light->transform()->localScale(), Vector3(2, 2, 2));
  // The frame that reaches 1.7 s, summed in float as the timer does.
  int frames = 0;
  for (float timer = 0; timer < effect->EffectTime; timer += 0.1f) ++frames;
  world.Step(frames - 1, 0.1f);  // the first frame starts and counts too
  EXPECT_EQ(Pooled(kLightTemplate), 0u);
  EXPECT_LT(effect->m_timer, effect->EffectTime);
  world.Step(1, 0.1f);
  EXPECT_EQ(Pooled(kLightTemplate), 1u);
  EXPECT_EQ(light->transform()->parent()->GetName(), "RecycleTs");
  world.Step(20, 0.1f);
  EXPECT_TRUE(Texts(engine::LogChannel::Error).empty());
}

}  // namespace
