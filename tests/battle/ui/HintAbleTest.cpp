// A tooltip trigger opens the hot-update view "CommonHint" with isTop as 1 or 0, its text and the
// pointer's screen position, adding a button when its object has none.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <string>

#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceManager.h"
#include "assets/hotload/HotAssembly.h"
#include "battle/ui/HintAble.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "tests/fixtures/HotStoreFixture.h"
#include "tests/ui/RecordingView.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/UISceneRoots.h"

namespace {

using support::lang::Box;

// The hot-update tooltip view: keeps what it was opened with.
class CommonHintView : public vostre::test::RecordingView {
 public:
  // The boxes are static, so the test can read what the view was opened with without holding the
  // view object, which the UI code creates.
  static Box& Param(int index) {
    static Box params[3];
    return params[index];
  }
  void OnEnter(Box param, Box param2, Box param3) override {
    Param(0) = param;
    Param(1) = param2;
    Param(2) = param3;
    // The boxes are copied into Param before this call, because the moves leave the arguments in
    // an unspecified state.
    RecordingView::OnEnter(std::move(param), std::move(param2), std::move(param3));
  }
};

class HintAbleClicks : public vostre::test::HotStoreFixture, public testing::WithParamInterface<bool> {
 protected:
  static constexpr const char* kViewPath = "Assets/Prefabs/UI/InnerView/CommonHint.prefab";

  void SetUp() override {
    HotStoreFixture::SetUp();
    // Binds the hot-update class name to the recording view, so a lookup by that name builds
    // CommonHintView.
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      registrar.Class<CommonHintView>("HotFix_Vostre.UI_Hot.CommonHint").Constructor<>();
      return true;
    });
    std::filesystem::create_directories(resources.File("UILoading"));
    resources.Write("UILoading/UILoadingVIew.prefab",
                    R"({"name": "UILoadingVIew", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    // The bundle name "commonhint" has to agree in the writer, the catalogue entry and the stored
    // bundle, and the asset is listed under its own path.
    engine::BundleWriter writer("commonhint");
    writer.AddAsset(kViewPath, engine::AssetKind::Template, R"({"name": "CommonHint", "children": [{"name": "root"}]})");
    Catalogue(kViewPath, "commonhint", kViewPath);
    Bundle(writer, "commonhint");
    File("hotfix", kModulePath, ModuleEnvelope());
    // Catalogue, bundle and module file are written before the store starts; the managers and the
    // hot assembly then come up on top of it.
    StartStore();
    BrimelFrame::ABFrame::ResourceManager::Instance()->Init();
    BrimelFrame::ABFrame::ObjectManager::Instance()->Init();
    ASSERT_TRUE(Run(BrimelFrame::ABFrame::HotAssembly::LoadAssembly("HotFix_Vostre")));
    BrimelFrame::UI::UISceneRoots::Create();
  }
};

TEST_P(HintAbleClicks, AClickOpensTheTooltipViewWithItsSideTextAndPointer) {
  const bool isTop = GetParam();
  auto element = engine::SceneObject::CreateUI("Skill");
  // The object stays inactive while the fields are set, so they are in place when activation runs.
  // The button is looked up after activation, since it is the trigger that adds it.
  element->SetActive(false);
  auto hint = element->AddComponent<Vostrelin::HintAble>();
  hint->hintMsg = "burns for 3 s";
  hint->isTop = isTop;
  element->SetActive(true);
  auto button = element->GetComponent<engine::Button>();
  ASSERT_TRUE(button);

  engine::Input::Script().SetMousePosition({320, 640});
  world.Step();
  button->onClick.Invoke();
  ASSERT_TRUE(StepUntil(world, [] { return CommonHintView::Param(1).has_value(); }, 100));
  // any_cast needs the exact stored type, so a bool in this box would throw instead of converting
  // to 1 or 0.
  EXPECT_EQ(std::any_cast<int32_t>(CommonHintView::Param(0)), isTop ? 1 : 0);
  EXPECT_EQ(std::any_cast<std::string>(CommonHintView::Param(1)), "burns for 3 s");
  EXPECT_EQ(std::any_cast<engine::Vector3>(CommonHintView::Param(2)), engine::Vector3(320, 640, 0));
}

INSTANTIATE_TEST_SUITE_P(Sides, HintAbleClicks, testing::Bool());

}  // namespace
