// The UI camera's blur on the recording render stand-in: a 1080 x 1920 camera target, the default
// parameters unless a test sets others.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "runtime/tween/TweenManager.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/effects/BlurEffectManager.h"
#include "ui/effects/GlassEffectPanel.h"
#include "ui/effects/ScreenBlurEffect.h"

namespace {

namespace fs = std::filesystem;
using BrimelFrame::UI::BlurData;
using BrimelFrame::UI::BlurEffectManager;
using BrimelFrame::UI::BlurType;
using BrimelFrame::UI::GlassEffectPanel;
using BrimelFrame::UI::ScreenBlurEffect;
using engine::Material;
using engine::Ref;
using engine::RenderCommand;
using engine::RenderLog;
using engine::RenderTexture;
using engine::SceneObject;

// Sets up one camera with a switched-off blur. A test asks the effect for a blur, steps the world
// by a frame, and then reads from the render log what was drawn where.
class ScreenBlur : public ::testing::Test {
 protected:
  ScreenBlur() {
    Ref<SceneObject> cameras = SceneObject::Create("Cameras");
    Ref<SceneObject> ui = SceneObject::Create("CameraUI");
    // The glass panel tests depend on this hierarchy: the blur manager finds the effect in it
    // without being handed a reference.
    ui->transform()->SetParent(cameras->transform(), false);
    camera_ = ui->AddComponent<engine::Camera>();
    // A target of its own gives the last blit a destination to compare with, and fixes the sizes:
    // a quarter of 1080 x 1920 is 270 x 480.
    camera_->targetTexture = RenderTexture::Create(1080, 1920);
    blur_ = ui->AddComponent<ScreenBlurEffect>();
    blur_->blur_mat = Ref<Material>(std::make_shared<Material>("Blur", "UI/Blur"));
    // Off at the start, so that an effect found enabled was switched on by the test's own request.
    blur_->SetEnabled(false);
  }
  // The default tween manager is shared by all tests, so a fade still running must not carry on
  // into the next one.
  ~ScreenBlur() override { runtime::tween::TweenManager::Default().Clear(); }

  std::vector<RenderCommand> Blits() const {
    std::vector<RenderCommand> blits;
    for (const RenderCommand& command : RenderLog::Get().commands()) {
      if (command.kind == RenderCommand::Kind::Blit) blits.push_back(command);
    }
    return blits;
  }

  // Counts how often the size was written to the material, where GetFloat would tell only the last
  // value. Each comparison adds 1 or 0.
  int32_t BlurSizeWrites() const {
    int32_t writes = 0;
    for (const auto& write : blur_->blur_mat->Writes()) writes += write.property == "_BlurSize";
    return writes;
  }

  vostre::test::TestWorld test_;
  Ref<engine::Camera> camera_;
  Ref<ScreenBlurEffect> blur_;
};

TEST_F(ScreenBlur, TheContinuousBlurRunsFourPassPairsOnAQuarterSizedCopy) {
  blur_->EnableBlurRender(BlurType::Normal, nullptr);
  // Cleared after the request and before the frame, so the log holds this frame's commands only.
  RenderLog::Get().Clear();
  test_.Step();
  const auto blits = Blits();
  // Into the quarter copy, four pairs through passes 0 and 1, out to the camera's target.
  ASSERT_EQ(blits.size(), 1u + 8u + 1u);
  EXPECT_EQ(blits[0].target->Width(), 270);
  EXPECT_EQ(blits[0].target->Height(), 480);
  // Pair 0 is blits 1 and 2, pair 3 is blits 7 and 8. The vertical pass always lands back in the
  // quarter copy, so the next pair and the final blit can read from there.
  for (size_t pair = 0; pair < 4; ++pair) {
    EXPECT_EQ(blits[1 + 2 * pair].pass, ScreenBlurEffect::BLUR_HOR_PASS);
    EXPECT_EQ(blits[2 + 2 * pair].pass, ScreenBlurEffect::BLUR_VER_PASS);
    EXPECT_TRUE(blits[2 + 2 * pair].target == blits[0].target);
  }
  EXPECT_TRUE(blits.back().source == blits[0].target);
  EXPECT_TRUE(blits.back().target == camera_->targetTexture);
  // One write a pair: the blur gets wider by 1 each time.
  EXPECT_EQ(BlurSizeWrites(), 4);
  EXPECT_FLOAT_EQ(blur_->blur_mat->GetFloat("_BlurSize"), 5) << "2, 3, 4 and then 5";
  // The continuous blur stays on for the following frames, unlike a screenshot or a capture, which
  // switch the effect off when done.
  EXPECT_TRUE(blur_->enabled());
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

// Two requests before one frame are both served by it. Each caller must release what it gets, so a
// shared texture would be released twice.
TEST_F(ScreenBlur, EachWaitingCallerGetsACopyOfItsOwnAndTheFrameStaysSharp) {
  std::vector<Ref<RenderTexture>> got;
  auto keep = [&got](Ref<RenderTexture> texture) { got.push_back(texture); };
  blur_->EnableBlurRender(BlurType::ScreenShot, keep);
  blur_->EnableBlurRender(BlurType::ScreenShot, keep);
  RenderLog::Get().Clear();
  test_.Step();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0] == got[1]) << "one release each";
  EXPECT_EQ(got[0]->Width(), 270);
  EXPECT_EQ(got[1]->Height(), 480);
  const auto blits = Blits();
  EXPECT_TRUE(blits.back().target == camera_->targetTexture);
  EXPECT_FALSE(blits.back().source == blits[0].target) << "the unblurred frame";
  EXPECT_FALSE(blur_->takesScreenShot());
  EXPECT_FALSE(blur_->enabled());
  // The working textures have gone back already; only the two that were handed out are still live,
  // until the callers release them.
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 2) << "the callers' copies";
  for (const auto& texture : got) RenderTexture::ReleaseTemporary(texture);
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
  // A further frame must not call the old callbacks again.
  test_.Step();
  EXPECT_EQ(got.size(), 2u) << "callbacks are cleared";
}

class ScreenCapture : public ScreenBlur {
 protected:
  ScreenCapture() {
    // The test's name is part of the folder, so captures running side by side don't delete each
    // other's files.
    root_ = fs::temp_directory_path() / ("vostre-blur-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left, as the destructor wouldn't have run
    // then.
    fs::remove_all(root_);
    // The capture saves below this path, so it has to be set before a test asks for one.
    engine::Application::SetPersistentDataPath(root_.string());
  }
  ~ScreenCapture() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(ScreenCapture, ACaptureSavesAHalfWidthPngAndKeepsTheParameters) {
  // In the order size, iterations, down-sample, spread. All four are read back at the end: the
  // capture uses a down-sample of 2 for itself and must leave the stored 4 alone.
  const BlurData before{2.5f, 3, 4, 1.5f};
  blur_->EnableBlurRender(BlurType::Normal, &before);
  blur_->DisabledBlurRender();
  std::string savedPath;
  Ref<engine::Texture2D> image;
  blur_->EnableCapScreenRender(
      [&](std::string path, Ref<engine::Texture2D> texture) {
        savedPath = std::move(path);
        image = texture;
      },
      2);
  // The request only queues the capture; the frame draws it, writes the file and runs the
  // callback.
  test_.Step();
  ASSERT_FALSE(savedPath.empty());
  // The name changes with the clock, so only its shape is checked: one group of four digits, then
  // five of two.
  EXPECT_TRUE(std::regex_search(savedPath, std::regex("/ShareImg/\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}\\.png$")))
      << savedPath;
  EXPECT_TRUE(fs::exists(savedPath));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 540);
  EXPECT_EQ(image->Height(), 960);
  EXPECT_TRUE(test_.log->Contains(engine::LogChannel::Warning, "保存图片：" + savedPath));
  EXPECT_EQ(blur_->blur_size, 2.5f);
  EXPECT_EQ(blur_->blur_iteration, 3);
  EXPECT_EQ(blur_->blur_down_sample, 4);
  EXPECT_EQ(blur_->blur_spread, 1.5f);
  EXPECT_FALSE(blur_->enabled());
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0) << "the image goes to the caller, the copy back";
}

// The size is divided by the down-sample, so zero can't be used as it is. Taken as 1 it gives the
// full width of 1080, and a warning says so.
TEST_F(ScreenCapture, ADownSampleOfZeroCountsAsOne) {
  std::string savedPath;
  Ref<engine::Texture2D> image;
  blur_->EnableCapScreenRender(
      [&](std::string path, Ref<engine::Texture2D> texture) {
        savedPath = std::move(path);
        image = texture;
      },
      0);
  test_.Step();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 1080);
  EXPECT_TRUE(test_.log->Contains(engine::LogChannel::Warning, "ScreenBlurEffect: down-sample 0 counts as 1"));
}

TEST_F(ScreenBlur, AnUnknownTypeIsAnEngineError) {
  // The cast makes a value outside the known types. The request must log an error and return, with
  // no frame needed.
  blur_->EnableBlurRender(static_cast<BlurType>(7), nullptr);
  EXPECT_TRUE(test_.log->Contains(engine::LogChannel::Error, "SetRenderTagByType not found type 7"));
}

// Without a material there are no passes to run, so the quarter copy is skipped too: a single blit
// takes the frame straight to the target.
TEST_F(ScreenBlur, WithoutAMaterialTheFrameIsCopiedUnchanged) {
  blur_->blur_mat = {};
  blur_->EnableBlurRender(BlurType::Normal, nullptr);
  RenderLog::Get().Clear();
  test_.Step();
  const auto blits = Blits();
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_TRUE(blits[0].target == camera_->targetTexture);
}

class GlassPanel : public ScreenBlur {
 protected:
  GlassPanel() {
    // The base fixture has built the camera by now, so the manager has an effect to find.
    manager_ = SceneObject::Create("Blur")->AddComponent<BlurEffectManager>();
    Ref<SceneObject> object = SceneObject::CreateUI("Glass");
    object->AddComponent<engine::RawImage>();
    // Hidden before the panel is added; otherwise the panel would ask for its copy at once, before
    // a test has registered a callback.
    object->SetActive(false);
    panel_ = object->AddComponent<GlassEffectPanel>();
  }

  Ref<BlurEffectManager> manager_;
  Ref<GlassEffectPanel> panel_;
};

TEST_F(GlassPanel, TheManagerFindsTheUiCamerasEffect) {
  EXPECT_TRUE(manager_->ui_blur_effect == blur_);
  EXPECT_TRUE(BlurEffectManager::Instance() == manager_);
  // The argument tells whether the UI camera is meant; with false the request leaves this effect
  // alone.
  manager_->EnableBlurCameraEffect(false);
  EXPECT_FALSE(blur_->enabled()) << "only for the UI camera";
  manager_->EnableBlurCameraEffect(true);
  EXPECT_TRUE(blur_->rendersBlur());
  manager_->DisabledBlurCameraEffect(true);
  EXPECT_FALSE(blur_->enabled());
}

// Showing the panel asks for a copy and makes the image fully transparent at once, so nothing
// unfinished is seen. The frame delivers the copy, and the fade starts from there.
TEST_F(GlassPanel, ShowingTheGlassFadesInABlurredCopy) {
  int arrived = 0;
  panel_->AddOnCapTextureOver([&arrived] { ++arrived; });
  panel_->sceneObject()->SetActive(true);
  const Ref<engine::RawImage> image = panel_->mRawImg();
  EXPECT_FLOAT_EQ(image->color().a, 0);
  test_.Step();
  EXPECT_EQ(arrived, 1);
  ASSERT_TRUE(panel_->shownTexture());
  EXPECT_TRUE(image->texture() == panel_->shownTexture());
  // The fade needs 18 such frames, so 30 leave room to spare.
  test_.Step(30);  // 0.28 s of 1/64 s frames
  // The image ends opaque but tinted: 0x7E is 126, and 126 / 255 is about 0.494.
  EXPECT_NEAR(image->color().r, 0x7E / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(image->color().a, 1);
  panel_->sceneObject()->SetActive(false);
  EXPECT_FALSE(panel_->shownTexture());
  // Hiding has released the copy already, so destroying the panel must not release it again.
  engine::Object::DestroyImmediate(panel_->sceneObject());
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0) << "released once";
}

// The request outlives the panel: the effect still makes the copy in the next frame, and with no
// panel left to show it, it has to go back at once.
TEST_F(GlassPanel, AGlassGoneBeforeTheFrameReleasesItsCopy) {
  int arrived = 0;
  panel_->AddOnCapTextureOver([&arrived] { ++arrived; });
  panel_->sceneObject()->SetActive(true);
  engine::Object::DestroyImmediate(panel_->sceneObject());
  test_.Step();
  EXPECT_EQ(arrived, 1) << "the pending callback still runs once";
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

// Both requests are still waiting when the frame comes, so two copies are made for one panel. It
// keeps one and returns the other.
TEST_F(GlassPanel, ShownTwiceBeforeTheFrameItKeepsOneCopy) {
  panel_->sceneObject()->SetActive(true);
  panel_->sceneObject()->SetActive(false);
  panel_->sceneObject()->SetActive(true);
  test_.Step();
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 1) << "the first copy went back";
  panel_->sceneObject()->SetActive(false);
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

}  // namespace
