// The particle fade over shared materials, and the screen-tap effect made through the instance pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Screen.h"
#include "engine/assets/Material.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/components/JieMianDianJiPanel.h"
#include "ui/components/UIParticleSystemTweenHelper.h"

namespace {

using engine::Color;
using engine::Material;
using engine::ParticleSystemRenderer;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Two groups of tests share this space. The fade tests build renderers under one host, let a step
// record them, then change alpha and read the colours of the shared materials. The tap tests press
// a scripted mouse button over a layer and follow one pooled effect from its loading through
// showing, closing and reopening. In both, a change takes effect in a later frame, so a step has
// to come between the change and the check.
class ParticleFade : public ::testing::Test {
 protected:
  // Each named colour starts opaque white, so an alpha other than 1 shows that something wrote to
  // it.
  Ref<Material> MaterialWith(std::initializer_list<const char*> colours) {
    auto material = Ref<Material>(std::make_shared<Material>("Fx"));
    for (const char* name : colours) material->Colors()[name] = Color(1, 1, 1, 1);
    return material;
  }
  // The object is parented and its active state set before the renderer is added. The host must
  // have these children before the fade's first step, which is when it records them.
  Ref<ParticleSystemRenderer> Renderer(const char* name, const Ref<Material>& material, bool active = true) {
    auto object = SceneObject::Create(name);
    object->transform()->SetParent(host->transform(), false);
    object->SetActive(active);
    auto renderer = object->AddComponent<ParticleSystemRenderer>();
    renderer->sharedMaterial = material;
    return renderer;
  }
  // The lookup uses at(), so a colour name the material lacks throws instead of quietly adding an
  // entry.
  static float Alpha(const Ref<Material>& material, const char* name) { return material->Colors().at(name).a; }

  vostre::test::TestWorld t;
  Ref<SceneObject> host = SceneObject::Create("Effect");
  Ref<Material> water = MaterialWith({"_Color_Water", "_TintColor", "_Color"});
  Ref<Material> plain = MaterialWith({"_Color"});
  Ref<Material> gone = MaterialWith({"_Color"});
};

TEST_F(ParticleFade, WritesTheAlphaIntoEveryLivingRenderersSharedMaterial) {
  Renderer("Water", water);
  Renderer("Sleeping", plain, false);
  auto destroyed = Renderer("Gone", gone);
  auto fade = host->AddComponent<UIParticleSystemTweenHelper>();
  t.Step();  // start: three renderers recorded
  ASSERT_EQ(fade->_parcolorList.size(), 1u);
  // The count of 3 includes the renderer on the inactive object.
  EXPECT_EQ(fade->_parcolorList[0].mPsr.size(), 3u);
  // The renderer dies after it was recorded, so the next write meets a dead entry in the list. The
  // fixture still holds its material, which lets the test see that the alpha there stayed at 1.
  engine::Object::DestroyImmediate(destroyed->sceneObject());

  fade->alpha = 0.5f;
  t.Step();
  EXPECT_EQ(Alpha(water, "_Color_Water"), 0.5f);
  EXPECT_EQ(Alpha(water, "_TintColor"), 0.5f);
  EXPECT_EQ(Alpha(water, "_Color"), 1);  // a tint colour takes the place of the main colour
  EXPECT_EQ(Alpha(plain, "_Color"), 0.5f);
  EXPECT_EQ(Alpha(gone, "_Color"), 1);
  EXPECT_EQ(fade->lastAlpha, 0.5f);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

TEST_F(ParticleFade, WritesNothingAtZeroOrWithoutAChange) {
  Renderer("Plain", plain);
  auto fade = host->AddComponent<UIParticleSystemTweenHelper>();
  t.Step();
  t.Step();
  EXPECT_EQ(Alpha(plain, "_Color"), 1);  // alpha 0
  fade->alpha = 0.25f;
  t.Step();
  // The alpha is changed behind the component's back. Since fade->alpha still equals the 0.25 last
  // written, the next step must leave this 0.9 alone.
  plain->Colors()["_Color"].a = 0.9f;
  t.Step();  // unchanged since the last write
  EXPECT_EQ(Alpha(plain, "_Color"), 0.9f);
  // After the reset the next step writes full alpha again, which replaces the 0.9.
  fade->ResetAlpha();
  t.Step();
  EXPECT_EQ(Alpha(plain, "_Color"), 1);
}

// Sets up a tap panel over an empty UI layer, with the effect's template available under the path
// the panel loads. The template's child carries the particle system whose play count the test
// reads.
class TapEffect : public vostre::test::ObjectManagerFixture {
 protected:
  static constexpr const char* kPath = "Assets/Effect/JIEMIANdianji/Pre/E_JIEMIANdianji.prefab";

  void AddTemplates() override {
    Template(kPath, R"({"name": "E_JIEMIANdianji", "components": [{"type": "RectTransform"}],
                        "children": [{"name": "E_JIEMIANdianji_001", "components": [{"type": "ParticleSystem"}]}]})");
  }
  void SetUp() override {
    ObjectManagerFixture::SetUp();
    // Twice 1080 x 1920 in both directions, which gives the panel a scale of 2 on each axis.
    engine::Screen::SetSize(2160, 3840);
    layer = SceneObject::CreateUI("DianJi")->transform();
    panel = SceneObject::Create("TapPanel")->AddComponent<JieMianDianJiPanel>();
    panel->dianjiTs = layer;
  }
  // Press and release fall into separate frames, so the panel sees one whole tap and the next call
  // begins with the button up.
  void Tap(float x, float y) {
    engine::Input::Script().SetMousePosition(Vector2(x, y));
    engine::Input::Script().PressMouseButton(0);
    world.Step();
    engine::Input::Script().ReleaseMouseButton(0);
    world.Step();
  }
  // Needs the first tap's effect to be loaded: at(0) throws while the list is empty.
  Ref<engine::ParticleSystem> Particles() const {
    return panel->dianJiShowList.at(0)->Find("E_JIEMIANdianji_001")->sceneObject()->GetComponent<engine::ParticleSystem>();
  }

  Ref<engine::Transform> layer;
  Ref<JieMianDianJiPanel> panel;
};

TEST_F(TapEffect, TheFirstTapMakesTheEffectAndLaterTapsPlayItAtThePointer) {
  // This tap just starts the loading. Its effect arrives hidden, and it takes another tap to play
  // it.
  Tap(400, 600);
  EXPECT_TRUE(vostre::test::StepUntil(world, [&] { return panel->_initDianJiState == InitDianJiEffectState::Inited; }));
  ASSERT_EQ(panel->dianJiShowList.size(), 1u);
  const Ref<engine::RectTransform> entry = panel->dianJiShowList[0];
  EXPECT_FALSE(entry->sceneObject()->activeSelf());
  EXPECT_EQ(entry->parent(), layer);
  EXPECT_EQ(panel->m_scalex, 2);
  EXPECT_EQ(panel->m_scaley, 2);

  Tap(400, 600);
  EXPECT_TRUE(entry->sceneObject()->activeSelf());
  // The screen point is divided by the scale of 2: 400 / 2 = 200 and 600 / 2 = 300.
  EXPECT_EQ(entry->anchoredPosition(), Vector2(200, 300));
  EXPECT_EQ(Particles()->playCount(), 1);
  EXPECT_EQ(panel->pointNum, 0);  // one entry: wrapped
  Tap(100, 900);  // both coordinates over the width ratio
  EXPECT_EQ(entry->anchoredPosition(), Vector2(50, 450));
  EXPECT_EQ(Particles()->playCount(), 2);

  // Closing hides the entry at once and also blocks later taps: the play count stays at 2 until
  // FunShowDianji lets the next tap through.
  panel->FunCloseDianji();
  EXPECT_FALSE(entry->sceneObject()->activeSelf());
  Tap(400, 600);
  EXPECT_EQ(Particles()->playCount(), 2);
  EXPECT_FALSE(entry->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_initDianJiState, InitDianJiEffectState::Closed);
  panel->FunShowDianji();
  Tap(400, 600);
  EXPECT_EQ(Particles()->playCount(), 3);
}

}  // namespace
