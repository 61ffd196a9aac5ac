// The recorded render stand-in: temporaries, targets and draws in order, the camera's render pass
// with its messages, skinned bakes and the renderers' material copies.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/core/BoundedRecord.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMessages.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Material;
using engine::Ref;
using engine::RenderCommand;
using engine::RenderLog;
using engine::RenderTexture;
using engine::SceneObject;
using Kind = RenderCommand::Kind;

// Reduces the log to its kinds in recorded order, so a test can compare a whole sequence at once
// and a stray or misplaced command shows up.
std::vector<Kind> Kinds() {
  std::vector<Kind> kinds;
  for (const RenderCommand& c : RenderLog::Get().commands()) kinds.push_back(c.kind);
  return kinds;
}

class RenderRecord : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each starts with its own world. The exact counts
  // in these tests rely on the log being empty at that point.
  vostre::test::TestWorld t;
};

TEST_F(RenderRecord, TemporariesAreCountedAndAReleasedOneIsHandedOutAgain) {
  Ref<RenderTexture> first = RenderTexture::GetTemporary(64, 32);
  EXPECT_TRUE(first->isTemporary());
  EXPECT_EQ(first->depth(), 0);
  RenderTexture::ReleaseTemporary(first);
  // This request comes while the released texture is free and has the same size. It still gets
  // another texture, because reuse requires the format to match as well.
  Ref<RenderTexture> other = RenderTexture::GetTemporary(64, 32, 0, engine::RenderTextureFormat::ARGBHalf);
  Ref<RenderTexture> again = RenderTexture::GetTemporary(64, 32);
  EXPECT_TRUE(again == first);
  EXPECT_FALSE(other == first);
  // Handing out a pooled texture counts as taking one: 3 taken less 1 released leaves 2 live.
  EXPECT_EQ(RenderLog::Get().temporariesTaken(), 3);
  EXPECT_EQ(RenderLog::Get().temporariesReleased(), 1);
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 2);
}

TEST_F(RenderRecord, ReleasingWhatIsNotATemporaryInUseOnlyWarns) {
  Ref<RenderTexture> temporary = RenderTexture::GetTemporary(8, 8);
  RenderTexture::ReleaseTemporary(temporary);
  // Three bad releases follow: one already given back, one that was never a temporary, and an
  // empty handle. Each logs one warning and leaves the released count at 1.
  RenderTexture::ReleaseTemporary(temporary);
  RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));
  RenderTexture::ReleaseTemporary({});
  EXPECT_EQ(RenderLog::Get().temporariesReleased(), 1);
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Warning).size(), 3u);
  EXPECT_THROW(RenderTexture::GetTemporary(0, 8), support::lang::ArgumentOutOfRangeError);
}

TEST_F(RenderRecord, DrawsAndBindsAreRecordedInOrderWithTheirTargets) {
  Ref<RenderTexture> a = RenderTexture::Create(16, 16);
  Ref<RenderTexture> b = RenderTexture::Create(16, 16, 24);
  Ref<Material> material(std::make_shared<Material>("Blur", "Brimel/Blur"));
  engine::Graphics::SetRenderTarget(a);
  engine::GL::Clear(true, true, engine::Color(0, 0, 0, 0));
  // Colour comes from one texture and depth from another, so the command has to record the two
  // targets separately.
  engine::Graphics::SetRenderTarget(a->colorBuffer(), b->depthBuffer());
  engine::Graphics::Blit(b, material, 1);  // into the current target
  // An empty destination stands for the screen. It also leaves no texture bound, which is why
  // active() is empty at the end although a was bound before.
  engine::Graphics::Blit(a, Ref<RenderTexture>());
  const auto& c = RenderLog::Get().commands();
  // A fatal check, because the lines below index up to c[4] and must not run on a shorter record.
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::SetTarget, Kind::Clear, Kind::SetTarget, Kind::Blit, Kind::Blit}));
  EXPECT_TRUE(c[1].target == a);
  EXPECT_TRUE(c[2].target == a && c[2].depthTarget == b);
  // The command keeps its source as a plain texture handle, so b is converted to that type before
  // the comparison.
  EXPECT_TRUE(c[3].source == Ref<engine::Texture>(b) && c[3].target == a && c[3].material == material);
  EXPECT_EQ(c[3].pass, 1);
  EXPECT_FALSE(c[4].target);  // the screen
  EXPECT_FALSE(c[4].material);
  EXPECT_FALSE(RenderTexture::active());
}

TEST_F(RenderRecord, AReleasedTextureHoldsTexelsAgainOnceUsed) {
  Ref<RenderTexture> texture = RenderTexture::Create(16, 16);
  // Release drops the texels but leaves the handle usable. Binding the texture as a target is
  // enough to create them again, with no explicit call.
  texture->Release();
  EXPECT_FALSE(texture->isCreated());
  EXPECT_EQ(RenderLog::Get().commands().back().kind, Kind::Release);
  engine::Graphics::SetRenderTarget(texture);
  EXPECT_TRUE(texture->isCreated());
}

// Records its messages with the textures it was given, in a log the test shares.
class Effect : public engine::Behaviour, public engine::PostRenderMessage, public engine::ImageEffect {
 public:
  // Must be set before the first message arrives, since both handlers write through it without a
  // null check. CameraPass::Add does this right after adding the component.
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool raise = false;
  Ref<RenderTexture> source;
  Ref<RenderTexture> destination;

  void OnPostRender() override {
    // Logged before the throw, so a failing call still leaves its place in the order. Only this
    // handler raises; the image handler of the same effect runs normally.
    log->push_back(name + " post");
    if (raise) throw std::runtime_error(name + " failed");
  }
  void OnRenderImage(const Ref<RenderTexture>& src, const Ref<RenderTexture>& dst) override {
    log->push_back(name + " image");
    // The handles are kept so the test can compare textures after the frame, when the temporaries
    // among them have already gone back to the pool.
    source = src;
    destination = dst;
    // An effect has to write its destination itself; without this blit the next one in the chain
    // would read an image nobody had drawn.
    engine::Graphics::Blit(src, dst);
  }
};

class CameraPass : public RenderRecord {
 protected:
  // Sets the effect up after AddComponent returns. That is early enough, because render messages
  // come only when the test calls Step.
  Ref<Effect> Add(const Ref<SceneObject>& object, const std::string& name) {
    Ref<Effect> effect = object->AddComponent<Effect>();
    effect->log = &log;
    effect->name = name;
    return effect;
  }
  Ref<engine::Camera> MakeCamera(const std::string& name, float depth) {
    Ref<engine::Camera> camera = SceneObject::Create(name)->AddComponent<engine::Camera>();
    camera->depth = depth;
    return camera;
  }

  // Shared by the effects a test adds. It is destroyed before the base fixture's world, so effects
  // may write to it only while a step runs, not while the world ends.
  std::vector<std::string> log;
};

// The camera at depth -1 renders before the one at depth 1, although it was created later. Within
// one camera, the post messages of all enabled effects come before the first image message, and
// both rounds follow the order in which the components were added.
TEST_F(CameraPass, CamerasRenderByDepthWithAfterRenderThenTheImageChain) {
  Ref<engine::Camera> front = MakeCamera("Front", 1);
  Ref<engine::Camera> back = MakeCamera("Back", -1);
  front->targetTexture = RenderTexture::Create(32, 16);
  Ref<Effect> first = Add(front->sceneObject(), "first");
  Ref<Effect> second = Add(front->sceneObject(), "second");
  Add(back->sceneObject(), "back");
  Ref<Effect> off = Add(front->sceneObject(), "off");
  // A disabled effect gets neither message, so "off" must not appear in the log. It must not count
  // as the last link of the image chain either, or "second" would not write to the camera's
  // target.
  off->SetEnabled(false);
  t.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"back post", "back image", "first post", "second post", "first image",
                                           "second image"}));
  // The camera's image, then an intermediate, then the camera's own target.
  EXPECT_EQ(first->source->Width(), 32);
  // What the first effect writes is what the second reads, and the last one writes straight to the
  // camera's target texture.
  EXPECT_TRUE(first->destination == second->source);
  EXPECT_TRUE(second->destination == front->targetTexture);
  // The pass has to give back what it took for the chain before the frame ends, otherwise
  // temporaries would pile up frame after frame.
  EXPECT_EQ(RenderLog::Get().liveTemporaries(), 0);
}

TEST_F(CameraPass, AFailingComponentIsLoggedAndThePassGoesOn) {
  Ref<engine::Camera> camera = MakeCamera("Main", 0);
  // The exception from "bad" must not stop "good", nor keep "bad" itself from its image message
  // later in the same pass.
  Add(camera->sceneObject(), "bad")->raise = true;
  Add(camera->sceneObject(), "good");
  t.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"bad post", "good post", "bad image", "good image"}));
  EXPECT_TRUE(t.log->Contains(engine::LogChannel::Error, "bad failed"));
}

TEST_F(CameraPass, ADisabledCameraIsLeftOut) {
  Ref<engine::Camera> camera = MakeCamera("Main", 0);
  Add(camera->sceneObject(), "effect");
  camera->SetEnabled(false);
  t.Step();
  EXPECT_TRUE(log.empty());
  camera->SetEnabled(true);
  t.Step();
  // One frame gives one effect two entries, post and image. The frame stepped while the camera was
  // disabled is not made up for.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RenderRecord, ABakeCopiesTheCurrentPoseIntoTheMesh) {
  Ref<engine::SkinnedMeshRenderer> renderer = SceneObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
  Ref<engine::Mesh> baked(std::make_shared<engine::Mesh>());
  // A leftover vertex shows that a bake replaces the mesh's contents: with no shared mesh the
  // result is empty, not the old data.
  baked->vertices = {{9, 9, 9}};
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked->VertexCount(), 0);  // no mesh: nothing to pose
  renderer->sharedMesh = Ref<engine::Mesh>(std::make_shared<engine::Mesh>("Body"));
  renderer->sharedMesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  renderer->sharedMesh->triangles = {0, 1, 2};
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked->vertices, renderer->sharedMesh->vertices);
  EXPECT_EQ(baked->triangles, renderer->sharedMesh->triangles);
  // The bake without a shared mesh counts as well, hence 2.
  EXPECT_EQ(renderer->bakeCount(), 2);
  EXPECT_THROW(renderer->BakeMesh({}), support::lang::NullReferenceError);
}

TEST_F(RenderRecord, ARenderersOwnMaterialIsACopyAndAGivenOneIsTakenAsItsOwn) {
  Ref<engine::MeshRenderer> renderer = SceneObject::Create("Copy")->AddComponent<engine::MeshRenderer>();
  Ref<Material> shared(std::make_shared<Material>("Hero", "Standard"));
  shared->SetFloat("_Alpha", 0.25f);
  renderer->sharedMaterials = {shared};
  // The first call to material() makes a copy for this renderer. It starts with the shared values,
  // such as _Alpha at 0.25, and later writes to it leave the shared material alone.
  const Ref<Material> own = renderer->material();
  EXPECT_FALSE(own == shared);
  EXPECT_EQ(own->GetFloat("_Alpha"), 0.25f);
  own->SetVector("_Offset0", {1, 2, 3, 0});
  EXPECT_EQ(shared->GetVector("_Offset0"), engine::Vector4());
  Ref<Material> given(std::make_shared<Material>(*shared));
  // A material that is handed over is not copied again: material() returns the same object, and
  // the first shared slot now points to it too.
  renderer->SetMaterial(given);
  EXPECT_TRUE(renderer->material() == given);
  EXPECT_TRUE(renderer->sharedMaterials.front() == given);
}

TEST(RecordBound, KeepsTheNewestEntriesOfALongRun) {
  std::vector<int> record;
  for (int i = 0; i < 10000; ++i) engine::AppendBounded(record, i, 100);
  // The record may grow to twice the limit of 100, which leaves room to trim in batches, but it
  // must not fall below the limit after a long run.
  EXPECT_LE(record.size(), 200u);
  EXPECT_GE(record.size(), 100u);
  EXPECT_EQ(record.back(), 9999);
  // The values are consecutive, so this proves that only the oldest were dropped and no gap arose.
  // With 150 entries kept, for example, the front would be 9850.
  EXPECT_EQ(record.front(), 10000 - static_cast<int>(record.size()));
}

}  // namespace
