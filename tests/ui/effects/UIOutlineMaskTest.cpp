// An outline inside a mask draws on the queue of the shared mask material, which the first such
// outline loads through the real resource cache.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"
#include "ui/effects/UIOutline.h"

namespace BrimelFrame {
namespace {

// Serves as asset name, catalogue key and reference count key alike, so it must be the very path
// the outline asks for.
constexpr const char* kMaskPath = "Assets/Shader/UIShader/UI_CustomUI_behindEffect.mat";

class UIOutlineMaskTest : public vostre::test::ObjectManagerFixture {
 protected:
  void AddTemplates() override {
    writer.AddAsset(kMaskPath, engine::AssetKind::Material, R"({"shader": "UI/BehindEffect", "renderQueue": 3100})");
    Catalogue(kMaskPath, kBundle, kMaskPath);
  }

  engine::Ref<UIOutline> MaskedOutline(const char* name) {
    // The shader must be registered under this name before the outline is added.
    engine::Shader::Register(engine::Ref<engine::Shader>(std::make_shared<engine::Shader>("Brimel/UIOutline")));
    auto object = engine::SceneObject::CreateUI(name);
    auto image = object->AddComponent<engine::Image>();
    image->SetMaterial(engine::Ref<engine::Material>(std::make_shared<engine::Material>("Plain", "UI/Default")));
    auto outline = object->AddComponent<UIOutline>();
    // Set after the component is added; the mask load then gets under way as the world steps.
    outline->InMask = true;
    return outline;
  }
};

TEST_F(UIOutlineMaskTest, MaskedOutlinesTakeTheMaskQueueFromOneSharedLoad) {
  // Five steps are enough for the load to finish. The order then comes from the mask material's
  // queue of 3100, and the image draws with it.
  auto first = MaskedOutline("First");
  world.Step(5);
  ASSERT_TRUE(UIOutline::MaskMaterial());
  EXPECT_EQ(first->RenderQueneOrder, 3100);
  EXPECT_EQ(first->graphic()->material()->RenderQueue(), 3100);
  EXPECT_EQ(Refs(kMaskPath), 1);

  auto second = MaskedOutline("Second");
  world.Step(5);
  EXPECT_EQ(second->graphic()->material()->RenderQueue(), 3100);
  // Still one reference with two outlines: the second used the material already loaded.
  EXPECT_EQ(Refs(kMaskPath), 1) << "loaded once for every outline";
}

TEST_F(UIOutlineMaskTest, AnOutlineDestroyedWhileTheMaskLoadsWritesNothing) {
  auto outline = MaskedOutline("Gone");
  // A single step starts the load without finishing it, which is the moment this test needs.
  world.Step();
  ASSERT_FALSE(UIOutline::MaskMaterial()) << "still loading";
  // This reference keeps the material alive after its outline is destroyed, so that its writes can
  // still be read once the load has finished.
  const auto material = outline->graphic()->material();
  ASSERT_TRUE(material);
  engine::SceneObject::DestroyImmediate(outline->sceneObject());
  world.Step(5);
  EXPECT_TRUE(material->Writes().empty());
}

}  // namespace
}  // namespace BrimelFrame
