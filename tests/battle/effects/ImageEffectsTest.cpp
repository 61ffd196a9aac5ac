/*
 * Checks the full-screen camera effects by the render commands they record, not by pixels. A test
 * sets up an effect on the fixture's camera, calls its render hooks directly or steps the world,
 * then compares the recorded draws, material writes and log texts with what it expects. Textures
 * are given short names first, so that a sequence of draws reads as steps such as src to A. The
 * render log is shared by everything that draws, so tests clear it where earlier commands would
 * disturb the comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EdgeDetection.h"
#include "battle/effects/Edge_Camera.h"
#include "battle/effects/PostEffectCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCapabilities.h"
#include "engine/render/RenderLog.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Material;
using engine::MaterialWrite;
using engine::Ref;
using engine::RenderCommand;
using engine::RenderLog;
using engine::RenderTexture;
using engine::SceneObject;
using engine::Shader;
using Kind = RenderCommand::Kind;

Ref<Shader> MakeShader(const std::string& name, bool supported = true) {
  return Ref<Shader>(std::make_shared<Shader>(name, supported));
}
Ref<Material> MakeMaterial(const Ref<Shader>& shader) { return Ref<Material>(std::make_shared<Material>(*shader)); }

// Counts whole-text matches only, so the expected text must include any prefix the logger puts in
// front, such as [MyLog].
int CountLogs(const vostre::test::TestWorld& t, engine::LogChannel channel, const std::string& text) {
  int n = 0;
  for (const std::string& logged : t.log->Texts(channel)) n += logged == text ? 1 : 0;
  return n;
}

// Keeps the order of the writes, so comparing the result checks which properties were set, in what
// order and that none was set twice.
std::vector<std::string> WrittenNames(const Material& material) {
  std::vector<std::string> names;
  for (const MaterialWrite& write : material.Writes()) names.push_back(write.property);
  return names;
}

// One recorded command in a form that compares and prints: the kind, the textures by the names
// the test gave them, the pass.
struct Step {
  Kind kind;
  std::string from;
  std::string to;
  // Stands for a draw without a given pass; expected steps that leave the pass out compare against
  // this -1.
  int32_t pass = -1;
  bool operator==(const Step&) const = default;
};

// Lets a failed comparison print readable steps; the kind appears as its enum number.
std::ostream& operator<<(std::ostream& out, const Step& s) {
  return out << static_cast<int>(s.kind) << ' ' << s.from << "->" << s.to << " p" << s.pass;
}

class ImageEffects : public ::testing::Test {
 protected:
  // Runs after the members below are built, so the test world already exists when the logger is
  // set up at the level that lets everything through.
  ImageEffects() { MyDebuger::InitLogger(LogLevel::All); }

  // A null texture reads as the screen and one that was never named as a question mark, so an
  // unexpected texture fails the comparison visibly. The first name given to a texture wins.
  std::string NameOf(const Ref<engine::Texture>& texture) const {
    if (!texture) return "screen";
    for (const auto& [name, known] : names) {
      if (known == texture) return name;
    }
    return "?";
  }
  void Name(const std::string& name, const Ref<engine::Texture>& texture) { names.emplace_back(name, texture); }

  // Only a blit reports its source; target changes and clears leave it empty. Names are looked up
  // at the time of the call, so textures must be named before this runs.
  std::vector<Step> Steps() const {
    std::vector<Step> steps;
    for (const RenderCommand& c : RenderLog::Get().Draws()) {
      steps.push_back({c.kind, c.kind == Kind::Blit ? NameOf(c.source) : "", NameOf(c.target), c.pass});
    }
    return steps;
  }

  // Declared first so that the world exists before the camera object is created in it and is
  // destroyed only after the handles below.
  vostre::test::TestWorld t;
  Ref<SceneObject> cameraObject = SceneObject::Create("Main Camera");
  Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  std::vector<std::pair<std::string, Ref<engine::Texture>>> names;
};

class StencilOutline : public ImageEffects {
 protected:
  Ref<PostEffectCamera> Effect(int32_t iteration) {
    // The object is off while the component is added and filled in, so its setup runs on
    // activation with the shaders, materials and iteration count already in place. Activating
    // first would run the check for both shaders while they are still empty.
    cameraObject->SetActive(false);
    Ref<PostEffectCamera> effect = cameraObject->AddComponent<PostEffectCamera>();
    effect->outlineShader = MakeShader("Brimel/Outline");
    effect->bloomShader = MakeShader("Brimel/Bloom");
    effect->outlineMaterial = MakeMaterial(effect->outlineShader);
    effect->bloomMaterial = MakeMaterial(effect->bloomShader);
    effect->iteration = iteration;
    cameraObject->SetActive(true);
    return effect;
  }

  // Runs one image through the effect and names its temporaries A, B, C in the order taken.
  void Process(PostEffectCamera& effect) {
    Name("src", source);
    Name("dst", destination);
    // Drops whatever setup recorded, so the temporaries and draws found afterwards belong to this
    // one image.
    RenderLog::Get().Clear();
    effect.OnRenderImage(source, destination);
    const char* letters[] = {"A", "B", "C"};
    int taken = 0;
    for (const RenderCommand& c : RenderLog::Get().commands()) {
      if (c.kind == Kind::GetTemporary && taken < 3) Name(letters[taken++], c.target);
    }
  }

  // The depth buffer and the half-float format are chosen to show in the checks on the
  // temporaries, which must take over the format but have a depth of 0.
  Ref<RenderTexture> source = RenderTexture::Create(256, 128, 24, engine::RenderTextureFormat::ARGBHalf);
  Ref<RenderTexture> destination = RenderTexture::Create(256, 128);
};

TEST_F(StencilOutline, DrawsInTheFixedOrderWithoutBlurRounds) {
  Ref<PostEffectCamera> effect = Effect(0);
  Process(*effect);
  // A is cleared and gets the outline drawn from the source, while B gets a plain copy of it. Pass
  // 0 takes B into C, pass 1 draws C to the destination, and pass 2 draws A there last. With an
  // iteration count of 0 nothing comes between those last two draws.
  const std::vector<Step> expected{{Kind::SetTarget, "", "A"},           {Kind::Clear, "", "A"},
                                   {Kind::Blit, "src", "A"},             {Kind::Blit, "src", "B"},
                                   {Kind::Blit, "B", "C", 0},            {Kind::Blit, "C", "dst", 1},
                                   {Kind::Blit, "A", "dst", 2}};
  EXPECT_EQ(Steps(), expected);
  EXPECT_EQ(RenderLog::Get().temporariesTaken(), 3);
  EXPECT_EQ(RenderLog::Get().temporariesReleased(), 3);
  // The temporaries take the source's size and format and no depth buffer.
  for (const RenderCommand& c : RenderLog::Get().commands()) {
    if (c.kind != Kind::GetTemporary) continue;
    EXPECT_EQ(c.target->Width(), 256);
    EXPECT_EQ(c.target->Height(), 128);
    EXPECT_EQ(c.target->depth(), 0);
    EXPECT_EQ(c.target->format(), engine::RenderTextureFormat::ARGBHalf);
  }
  // The outline pass draws through the outline material, the rest of the passes through bloom.
  const auto draws = RenderLog::Get().Draws();
  EXPECT_TRUE(draws[2].material == effect->outlineMaterial);
  EXPECT_FALSE(draws[3].material);
  EXPECT_TRUE(draws[6].material == effect->bloomMaterial);
  EXPECT_TRUE(draws[1].clearColor && draws[1].clearDepth);
  EXPECT_EQ(draws[1].color, engine::Color(0, 0, 0, 0));
}

TEST_F(StencilOutline, BlurRoundsSitBetweenTheFirstBloomAndTheFinalPass) {
  Ref<PostEffectCamera> effect = Effect(2);
  effect->blurRadius = 3;
  effect->BloomScale = 1.5f;
  Process(*effect);
  const std::vector<Step> steps = Steps();
  ASSERT_EQ(steps.size(), 11u);
  // Each round adds two blits, so two rounds make 7 + 2 x 2 = 11 steps. The six steps before the
  // rounds hold indexes 0 to 5, the rounds take 6 to 9 and the final pass is 10.
  const std::vector<Step> rounds(steps.begin() + 6, steps.begin() + 10);
  const std::vector<Step> expected{
      {Kind::Blit, "C", "B", 1}, {Kind::Blit, "B", "C", 1}, {Kind::Blit, "C", "B", 1}, {Kind::Blit, "B", "C", 1}};
  EXPECT_EQ(rounds, expected);
  EXPECT_EQ(steps.back(), (Step{Kind::Blit, "A", "dst", 2}));
  // Each round goes from C to B and back, so the blurred result ends in C whatever the number of
  // rounds, and C is the texture the final pass must read.
  EXPECT_EQ(NameOf(effect->bloomMaterial->GetTexture("_BloomTex")), "C");
  EXPECT_EQ(effect->bloomMaterial->GetFloat("_BlurRadius"), 3);
  EXPECT_EQ(effect->bloomMaterial->GetFloat("_BloomScale"), 1.5f);
  // The blur radius appears once although two rounds ran.
  EXPECT_EQ(WrittenNames(*effect->bloomMaterial),
            (std::vector<std::string>{"_BlurRadius", "_BloomTex", "_BloomColor", "_BloomScale"}));
  EXPECT_EQ(WrittenNames(*effect->outlineMaterial), (std::vector<std::string>{"_EdgeColor"}));
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

TEST_F(StencilOutline, MasksTheStencilObjectsOnlyWhenTheCameraRendersIntoATexture) {
  Ref<PostEffectCamera> effect = Effect(2);
  effect->stencilMat = MakeMaterial(MakeShader("Brimel/Stencil"));
  ASSERT_TRUE(effect->stencilTex);
  EXPECT_EQ(effect->stencilTex->Width(), 1024);
  effect->OnPostRender();
  EXPECT_TRUE(RenderLog::Get().Draws().empty());  // on screen: no mask pass

  // The effect looks at the camera's target on each call, so setting it now is enough to turn the
  // mask pass on. The first call drew nothing, which is why the log needs no clearing before the
  // steps are compared.
  camera->targetTexture = RenderTexture::Create(512, 512);
  Name("target", camera->targetTexture);
  Name("stencil", effect->stencilTex);
  effect->OnPostRender();
  const std::vector<Step> expected{
      {Kind::SetTarget, "", "stencil"}, {Kind::Clear, "", "stencil"}, {Kind::SetTarget, "", "stencil"},
      {Kind::Blit, "target", "stencil"}};
  EXPECT_EQ(Steps(), expected);
  const auto draws = RenderLog::Get().Draws();
  EXPECT_EQ(NameOf(draws[2].depthTarget), "target");  // the target's depth with the stencil colour
  EXPECT_TRUE(draws[3].material == effect->stencilMat);
  EXPECT_EQ(NameOf(effect->outlineMaterial->GetTexture("_StencilTex")), "stencil");
  EXPECT_EQ(NameOf(effect->bloomMaterial->GetTexture("_StencilTex")), "stencil");
}

TEST_F(StencilOutline, LogsAMissingCameraEachTimeAndGivesTheStencilTextureBackWhenDestroyed) {
  Ref<PostEffectCamera> effect = Effect(2);
  effect->camera = {};
  effect->OnPostRender();
  effect->OnPostRender();
  // Two calls give two messages: this error is repeated, unlike the missing shader error of
  // Edge_Camera, which is logged once.
  EXPECT_EQ(CountLogs(t, engine::LogChannel::Error, "[MyLog]OnPostRender please check camera is null"), 2);
  // Taken before the effect is destroyed, as the texture can no longer be reached through it
  // afterwards. The release is recorded at once, but the handle is checked for being empty only
  // after the next frame.
  Ref<RenderTexture> stencil = effect->stencilTex;
  engine::Object::DestroyImmediate(effect);
  EXPECT_EQ(RenderLog::Get().commands().back().kind, Kind::Release);
  EXPECT_TRUE(RenderLog::Get().commands().back().target == stencil);
  t.Step();
  EXPECT_FALSE(stencil);
}

TEST_F(StencilOutline, InitSwitchesOffWithoutBothShadersButTheStencilTextureIsStillMade) {
  cameraObject->SetActive(false);
  Ref<PostEffectCamera> effect = cameraObject->AddComponent<PostEffectCamera>();
  effect->outlineShader = MakeShader("Brimel/Outline");
  // Activation runs the setup with the bloom shader still empty, which switches the component off
  // but does not stop it from making the stencil texture.
  cameraObject->SetActive(true);
  EXPECT_FALSE(effect->enabled());
  EXPECT_TRUE(effect->stencilTex);
  // A shader that is present but unsupported fails the check just like a missing one. The answer
  // follows the current shaders on every call, so replacing the bloom shader turns it to true.
  effect->bloomShader = MakeShader("Brimel/Bloom", false);
  EXPECT_FALSE(effect->CheckSupport());
  effect->bloomShader = MakeShader("Brimel/Bloom");
  EXPECT_TRUE(effect->CheckSupport());
}

TEST_F(StencilOutline, RunsInTheCamerasRenderPass) {
  Ref<PostEffectCamera> effect = Effect(0);
  camera->targetTexture = RenderTexture::Create(64, 64);
  // Leaves only the commands of the coming frame, so the blits can be counted exactly.
  RenderLog::Get().Clear();
  t.Step();
  int blits = 0;
  for (const RenderCommand& c : RenderLog::Get().Draws()) blits += c.kind == Kind::Blit ? 1 : 0;
  EXPECT_EQ(blits, 1 + 5);  // the mask after rendering, then the image's five draws
  EXPECT_TRUE(RenderLog::Get().Draws().back().target == camera->targetTexture);
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

class EdgeDetectionTest : public ImageEffects {
 protected:
  // The object is already active here and the shader is set after the component is added, so the
  // shader is looked at when an image is drawn, not when the component is added.
  Ref<EdgeDetection> Effect(Ref<Shader> shader) {
    Ref<EdgeDetection> effect = cameraObject->AddComponent<EdgeDetection>();
    effect->MEdgeDetectShader = std::move(shader);
    Name("src", source);
    Name("dst", destination);
    RenderLog::Get().Clear();
    return effect;
  }

  Ref<RenderTexture> source = RenderTexture::Create(32, 32);
  Ref<RenderTexture> destination = RenderTexture::Create(32, 32);
};

TEST_F(EdgeDetectionTest, AnUnsupportedShaderCopiesTheImageUnchanged) {
  Ref<EdgeDetection> effect = Effect(MakeShader("Brimel/Edge", false));
  effect->OnRenderImage(source, destination);
  EXPECT_EQ(Steps(), (std::vector<Step>{{Kind::Blit, "src", "dst"}}));
  // The step alone cannot tell a plain copy from an effect draw, since both go from src to dst
  // with no pass given; the missing material does.
  EXPECT_FALSE(RenderLog::Get().Draws().front().material);
  EXPECT_FALSE(effect->_edgeDetectMat);
}

TEST_F(EdgeDetectionTest, ASupportedShaderSetsTheFourPropertiesAndDrawsOnce) {
  Ref<EdgeDetection> effect = Effect(MakeShader("Brimel/Edge"));
  effect->MEdgesOnly = 0.5f;
  effect->OnRenderImage(source, destination);
  const Ref<Material> material = effect->_edgeDetectMat;
  ASSERT_TRUE(material);
  EXPECT_EQ(material->hideFlags, engine::HideFlags::DontSave);
  EXPECT_EQ(WrittenNames(*material),
            (std::vector<std::string>{"_EdgesOnly", "_EdgesMutiple", "_EdgeColor", "_BackGroundColor"}));
  EXPECT_EQ(material->GetFloat("_EdgesOnly"), 0.5f);
  EXPECT_EQ(Steps(), (std::vector<Step>{{Kind::Blit, "src", "dst"}}));
  EXPECT_TRUE(RenderLog::Get().Draws().front().material == material);
  effect->OnRenderImage(source, destination);
  EXPECT_TRUE(effect->_edgeDetectMat == material);  // a material on the shader is kept
}

// The material handed to the check, and what comes back.
struct MaterialCase {
  const char* name;
  bool shader;
  bool supported;
  bool givenUsesShader;
  const char* answer;  // "none", "given", "new"
};

// Runs the check once for each row of the table, on the same camera fixture as the other effects.
class MaterialChecks : public ImageEffects, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialChecks, MakeAMaterialOnlyForASupportedShader) {
  const MaterialCase c = GetParam();
  Ref<EdgeDetection> effect = cameraObject->AddComponent<EdgeDetection>();
  Ref<Shader> shader = c.shader ? MakeShader("Brimel/Edge", c.supported) : Ref<Shader>();
  // The given material is built on its own Shader object even when the names agree, so accepting
  // it cannot depend on both sharing one object.
  Ref<Material> given = MakeMaterial(c.givenUsesShader ? MakeShader("Brimel/Edge") : MakeShader("Other"));
  const Ref<Material> answer = effect->checkShaderAndCreateMaterial(shader, given);
  // Tests for null first, then for the very same material; anything else must have been made by
  // the call.
  const std::string kind = !answer ? "none" : answer == given ? "given" : "new";
  EXPECT_EQ(kind, c.answer);
  if (kind == "new") {
    EXPECT_EQ(answer->ShaderName(), "Brimel/Edge");
  }
}

// The first and last rows hand in a material that would fit, yet expect none: a missing or
// unsupported shader outweighs a usable material.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialChecks,
                         ::testing::Values(MaterialCase{"NoShader", false, true, true, "none"},
                                           MaterialCase{"UsesTheShader", true, true, true, "given"},
                                           MaterialCase{"OtherShader", true, true, false, "new"},
                                           MaterialCase{"Unsupported", true, false, true, "none"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageEffects, ADeviceWithoutRenderTexturesSwitchesTheColourEdgesOffWithTheWarning) {
  // Set before the component is added, so its support check already sees a device without render
  // textures by the time the frame has run.
  engine::RenderCapabilities::SetSupportsRenderTextures(false);
  Ref<EdgeDetection> effect = cameraObject->AddComponent<EdgeDetection>();
  t.Step();
  EXPECT_FALSE(effect->enabled());
  EXPECT_EQ(CountLogs(t, engine::LogChannel::Warning, EdgeDetection::kNotSupportedWarning), 1);
}

TEST_F(ImageEffects, EdgeCameraSetsItsPropertiesOnceAndSwitchesTheDepthNormalsTexture) {
  cameraObject->SetActive(false);
  Ref<Edge_Camera> effect = cameraObject->AddComponent<Edge_Camera>();
  effect->edgeShader = MakeShader("Brimel/EdgeDepth");
  // Set while the object is off, so the value is there when activation writes the properties to
  // the material.
  effect->sampleRange = 2;
  cameraObject->SetActive(true);
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::DepthNormals);
  const Ref<Material> material = effect->edgeEffectMaterial;
  ASSERT_TRUE(material);
  EXPECT_EQ(WrittenNames(*material), (std::vector<std::string>{"_EdgeColor", "_NonEdgeColor", "_SampleRange",
                                                               "_NormalDiffThreshold", "_DepthDiffThreshold"}));
  EXPECT_EQ(material->GetFloat("_SampleRange"), 2);
  // The new range must not reach the material: after three more frames there are still just the
  // five writes made on activation.
  effect->sampleRange = 5;
  t.Step(3);
  EXPECT_EQ(material->Writes().size(), 5u);
  // Switching the component off takes the depth-normals request back from the camera, and
  // switching it on makes it again, so the mode follows the enabled state.
  effect->SetEnabled(false);
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::None);
  effect->SetEnabled(true);
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::DepthNormals);
}

TEST_F(ImageEffects, EdgeCameraWithoutAShaderLogsOnceAndCopiesTheImage) {
  Ref<Edge_Camera> effect = cameraObject->AddComponent<Edge_Camera>();
  // Clears the recorded draws but not the logged texts, so an error logged while the component was
  // added still counts towards the one expected.
  RenderLog::Get().Clear();
  t.Step(3);
  EXPECT_EQ(CountLogs(t, engine::LogChannel::Error, std::string("[MyLog]") + Edge_Camera::kNoShaderError), 1);
  int copies = 0;
  // Counts only blits without a material, which are plain copies; three frames must give three, so
  // the image still gets through although the error is not repeated.
  for (const RenderCommand& c : RenderLog::Get().Draws()) copies += c.kind == Kind::Blit && !c.material ? 1 : 0;
  EXPECT_EQ(copies, 3);
}

}  // namespace
