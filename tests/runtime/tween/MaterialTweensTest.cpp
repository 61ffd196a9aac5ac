// Material shortcuts driven by the world's tween phase: named and main properties, start values read
// at start-up, writes through the material's setters, kill by the material, a destroyed material.

#include "runtime/tween/MaterialTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/Tweens.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Color;
using engine::LogChannel;
using engine::Material;
using engine::MaterialWrite;
using engine::Ref;
using runtime::tween::Ease;
namespace tween = runtime::tween;

Ref<Material> NewMaterial() { return Ref<Material>(std::make_shared<Material>("Fx", "Particles/Additive")); }

// A shortcut seen through the one float it moves and the property it writes.
struct MaterialCase {
  // The suffix of the test's name, so letters and digits only.
  const char* name;
  const char* property;
  // Puts the value straight into the material's property map, not through SetColor, so the start
  // is prepared without the path that the tween uses.
  std::function<void(Material&, float)> set;
  std::function<float(const Material&)> read;
  std::function<std::shared_ptr<tween::Tween>(const Ref<Material>&, float end)> make;
};

// In the two colour cases the other channels have the same value at the start and at the end, so
// the one float that `read` returns shows the whole movement. The "Main" cases pass no property
// name and must still end up on "_Color".
const MaterialCase kCases[] = {
    {"MainColor", "_Color", [](Material& m, float v) { m.Colors()["_Color"] = Color(v, 0.5f, 0.5f, 1); },
     [](const Material& m) { return m.GetColor("_Color").r; },
     [](const Ref<Material>& m, float end) { return tween::Color(m, Color(end, 0.5f, 0.5f, 1), 1); }},
    {"NamedColor", "_TintColor", [](Material& m, float v) { m.Colors()["_TintColor"] = Color(0, v, 0, 1); },
     [](const Material& m) { return m.GetColor("_TintColor").g; },
     [](const Ref<Material>& m, float end) { return tween::Color(m, Color(0, end, 0, 1), "_TintColor", 1); }},
    {"MainFade", "_Color", [](Material& m, float v) { m.Colors()["_Color"] = Color(1, 1, 1, v); },
     [](const Material& m) { return m.GetColor("_Color").a; },
     [](const Ref<Material>& m, float end) { return tween::Fade(m, end, 1); }},
    {"NamedFade", "_Color_Water", [](Material& m, float v) { m.Colors()["_Color_Water"] = Color(1, 1, 1, v); },
     [](const Material& m) { return m.GetColor("_Color_Water").a; },
     [](const Ref<Material>& m, float end) { return tween::Fade(m, end, "_Color_Water", 1); }},
    {"Float", "_OutlineWidth", [](Material& m, float v) { m.Floats()["_OutlineWidth"] = v; },
     [](const Material& m) { return m.GetFloat("_OutlineWidth"); },
     [](const Ref<Material>& m, float end) { return tween::Float(m, end, "_OutlineWidth", 1); }},
};

class MaterialShortcuts : public ::testing::TestWithParam<MaterialCase> {
 protected:
  void Frames(int n) { t.Step(n); }  // 1/64 s each

  vostre::test::TestWorld t;
  Ref<Material> material = NewMaterial();
};

// The value is 1 when the tween is made and 0.5 when it first steps. Halfway to 0, after 32 frames
// (0.5 s), a start read at the first step gives 0.25; one read when the tween was made would give
// 0.5.
TEST_P(MaterialShortcuts, ReadTheStartWhenTheyStartAndWriteOnlyTheirProperty) {
  const MaterialCase& c = GetParam();
  c.set(*material, 1);
  auto made = c.make(material, 0);
  made->SetEase(Ease::Linear);
  c.set(*material, 0.5f);  // after the tween was made, before its first step
  Frames(32);
  EXPECT_FLOAT_EQ(c.read(*material), 0.25f);
  Frames(32);
  EXPECT_EQ(c.read(*material), 0);
  EXPECT_FALSE(made->IsActive());

  ASSERT_FALSE(material->Writes().empty());
  // Looks through all recorded writes, so a single write to another property fails the case.
  for (const MaterialWrite& write : material->Writes()) EXPECT_EQ(write.property, c.property);
}

// First the kill by material: it must find one tween and, since it completes, set the end value 0
// without a further frame. Then a second tween, from 0 to 1, loses its material after 4 frames.
TEST_P(MaterialShortcuts, AreKilledThroughTheMaterialAndStopWhenItIsDestroyed) {
  const MaterialCase& c = GetParam();
  c.set(*material, 1);
  c.make(material, 0);
  Frames(4);
  ASSERT_EQ(tween::Kill(material, true), 1);
  EXPECT_EQ(c.read(*material), 0);

  int completes = 0;
  auto second = c.make(material, 1);
  second->OnComplete([&] { ++completes; });
  Frames(4);
  engine::Object::DestroyImmediate(material);
  // Long enough for the full second to pass. The tween must have ended by itself, without its
  // complete callback and without a logged error.
  Frames(64);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(t.log->Texts(LogChannel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, MaterialShortcuts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After 32 frames each tween is halfway. The fade has brought alpha from 1 to 0.5 and left the
// red, green and blue written in between. "_Glow" and "_Width" were not set before, so they start
// from clear and from 0 and reach 0.5 per channel and 2 of 4.
TEST(MaterialShortcutRules, AFadeKeepsTheColourOthersWriteMeanwhileAndAMissingPropertyStartsClear) {
  vostre::test::TestWorld t;
  auto material = NewMaterial();
  material->SetColor("_Color", Color(1, 1, 1, 1));
  tween::Fade(material, 0, 1)->SetEase(Ease::Linear);
  tween::Color(material, Color(1, 1, 1, 1), "_Glow", 1)->SetEase(Ease::Linear);
  tween::Float(material, 4, "_Width", 1)->SetEase(Ease::Linear);
  t.Step(16);
  // Passes the current alpha back, so this write changes the other channels and does not disturb
  // the fade.
  material->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, material->GetColor("_Color").a));
  t.Step(16);
  EXPECT_EQ(material->GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(material->GetColor("_Glow"), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(material->GetFloat("_Width"), 2);
}

}  // namespace
