// The crowd member's component over the resource cache: the texture format the device decides,
// sharing one set of resources per animation and tearing it down with the last member, the raw
// texture's reference given back, loads cut short by a destroy, and the culling group driving
// visibility, LOD and root motion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/ResourceManager.h"
#include "battle/crowd/QuenmarPlayerComponent.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/TextureFormatSupport.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/battle/crowd/CrowdAnimation.h"
#include "tests/fixtures/FakeLoadMode.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::TextureFormat;
using engine::TextureFormatSupport;
using engine::Vector3;
using Res = QuenmarPlayerResources;

constexpr const char* kHalfPath = "Assets/Model/Enemy/HalfSkin/Orc_Half.bytes";
constexpr const char* kFloatPath = "Assets/Model/Enemy/FloatSkin/Orc_Float.bytes";
constexpr const char* k32Path = "Assets/Model/Enemy/32Skin/Orc_32.bytes";

// Fixture that writes the skin bundle and its catalogue during set-up, before a test calls Start.
// It then builds members the way a scene would and watches them through the shared manager's items
// and the reference counts of the raw files.
class CrowdComponentTest : public vostre::test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Content(0);
  }

  // The three baked files of the skin "Orc", the half-float one shortBy bytes short.
  void Content(int32_t shortBy) {
    // The animation's texture has 4 x 4 = 16 texels, so the half-float file holds 16 * 8 = 128
    // bytes, less shortBy. The other two files are always full size.
    engine::BundleWriter writer("skins");
    writer.AddAsset("Orc_Half", engine::AssetKind::Text, vostre::test::CrowdTexels(TextureFormat::RGBAHalf, shortBy));
    writer.AddAsset("Orc_Float", engine::AssetKind::Text, vostre::test::CrowdTexels(TextureFormat::RGBAFloat));
    writer.AddAsset("Orc_32", engine::AssetKind::Text, vostre::test::CrowdTexels(TextureFormat::RGBA32));
    Bundle(writer, "skins");
    // Content runs a second time in the test with short bytes, so the list is dropped first and
    // the three paths are entered afresh.
    catalogue->ABList.reset();
    Catalogue(kHalfPath, "skins", "Orc_Half");
    Catalogue(kFloatPath, "skins", "Orc_Float");
    Catalogue(k32Path, "skins", "Orc_32");
  }

  // The camera carries the main-camera tag, and the tests that check spheres, distances or
  // visibility place it before Start.
  void Camera(Vector3 at) {
    auto object = engine::SceneObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::Camera>();
  }

  // The fields are filled after AddComponent has returned, so they count only because the
  // component reads them when it starts on a later step. A test may therefore still change them
  // between this call and the next step.
  Ref<QuenmarPlayerComponent> Member(const std::string& name, Ref<QuenmarAnimation> anim, Vector3 at = Vector3::Zero()) {
    auto object = engine::SceneObject::Create(name);
    object->transform()->SetPosition(at);
    auto member = object->AddComponent<QuenmarPlayerComponent>();
    member->SkinName = "Orc";
    member->anim = anim;
    member->mesh = mesh;
    member->mtrl = vostre::test::CrowdMaterial();
    return member;
  }

  bool Ready(const Ref<QuenmarPlayerComponent>& member) {
    // Gives up after 50 steps and returns false, so a load that never ends fails the caller's
    // assertion instead of hanging.
    return StepUntil(world, [&] { return member->Player() != nullptr; }, 50);
  }

  // This hides the base fixture's Manager, which is why Refs below names StoreFixture to reach the
  // resource manager.
  static QuenmarPlayerComponentManager& Manager() { return QuenmarPlayerComponent::playerManager(); }
  int32_t Refs(const char* path) {
    auto item = StoreFixture::Manager().FinResourceItemByCrc(::Crc32::GetCrc32(path));
    // Zero stands both for a file that was never loaded and for one whose references were all
    // given back.
    return item ? item->RefCount() : 0;
  }

  Ref<engine::Mesh> mesh{std::make_shared<engine::Mesh>("OrcMesh")};
};

TEST_F(CrowdComponentTest, TheDeviceDecidesTheFileTheFormatAndTheScaling) {
  Start();
  struct Row {
    bool half;
    bool floats;
    const char* path;
    int32_t useMinMax;
    TextureFormat format;
  };
  // Half floats win when both formats are supported, full floats come next, and RGBA32 is the last
  // resort. Only RGBA32 turns on the min/max scaling, because its 8-bit channels hold just 0 to 1
  // and matrix values go beyond that.
  const Row rows[] = {
      {true, true, kHalfPath, 0, TextureFormat::RGBAHalf},
      {false, true, kFloatPath, 0, TextureFormat::RGBAFloat},
      {false, false, k32Path, 1, TextureFormat::RGBA32},
  };
  int32_t n = 0;
  for (const Row& row : rows) {
    TextureFormatSupport::SetSupported(TextureFormat::RGBAHalf, row.half);
    TextureFormatSupport::SetSupported(TextureFormat::RGBAFloat, row.floats);
    // Each row has its own guid. With a shared one, the second member would join the first one's
    // resources and keep their texture format.
    auto member = Member("Orc" + std::to_string(n), vostre::test::CrowdAnimation("guid-" + std::to_string(n)));
    ++n;
    ASSERT_TRUE(Ready(member)) << row.path;
    EXPECT_EQ(Refs(row.path), 1) << row.path;
    EXPECT_EQ(member->MTextureFormart, row.format);
    EXPECT_EQ(QuenmarPlayerComponent::UseMinMax(), row.useMinMax);
    const auto& res = member->Player()->Resources();
    EXPECT_EQ(res->UseMinMax, row.useMinMax);
    EXPECT_EQ(res->texture->Format(), row.format);
  }
  EXPECT_EQ(Manager().items.size(), 3u);
}

TEST_F(CrowdComponentTest, MembersOfOneAnimationShareAndTheLastOneTearsDown) {
  Camera({0, 0, -10});
  Start();
  auto anim = vostre::test::CrowdAnimation();
  auto first = Member("First", anim);
  first->MaxClolorValue = 4;
  // The two members ask for different colour ranges, which shows whose values the shared resources
  // take.
  first->MinClolorValue = -4;
  auto second = Member("Second", anim, {1, 0, 0});
  second->MaxClolorValue = 9;
  ASSERT_TRUE(Ready(first));
  ASSERT_TRUE(Ready(second));

  // Two ready members but one item: the second joined the resources that the first had built.
  ASSERT_EQ(Manager().items.size(), 1u);
  const auto res = Manager().items[0];
  EXPECT_EQ(first->Player()->Resources(), res);
  EXPECT_EQ(second->Player()->Resources(), res);
  EXPECT_EQ(res->MaxColorValue, 4) << "the first member decides";
  EXPECT_EQ(res->MinColorValue, -4);
  // The resources are shared but the raw file is counted per member, so each member has one
  // reference to give back.
  EXPECT_EQ(Refs(kHalfPath), 2);
  // The texture, materials and group are held here so that their state can still be asked after
  // the manager has dropped the resources. A Ref to a destroyed object tests as false.
  const Ref<engine::Texture2D> texture = res->texture;
  EXPECT_EQ(texture->GetName(), "QuenmarTextureMatrix");
  std::vector<Ref<engine::Material>> materials;
  for (const auto& m : res->mtrls) materials.push_back(m.material);
  ASSERT_EQ(materials.size(), 6u);
  const std::shared_ptr<engine::CullingGroup> group = res->cullingGroup;
  ASSERT_TRUE(group);
  EXPECT_EQ(group->BoundingSphereCount(), 2);
  // Joining only adds a sphere; the shared update moves it to its member, so a step has to pass
  // before the position is read.
  world.Step();
  EXPECT_EQ(res->cullingBounds[1].position, Vector3(1, 0, 0)) << "spheres follow the members";

  // The first member leaves while the second stays, so the players, the bounds and the group's
  // sphere count must shrink together. If they fell out of step, a culling index would point at
  // the wrong member.
  engine::Object::Destroy(first->sceneObject().Get());
  world.Step();
  EXPECT_EQ(Manager().items.size(), 1u);
  EXPECT_EQ(res->players, std::vector<Ref<QuenmarPlayerComponent>>{second});
  EXPECT_EQ(res->cullingBounds.size, 1);
  EXPECT_EQ(group->BoundingSphereCount(), 1);
  EXPECT_EQ(Refs(kHalfPath), 1) << "the destroyed member gave its reference back";

  engine::Object::Destroy(second->sceneObject().Get());
  // The last member is gone after this, and everything shared goes with it: the item, the texture,
  // all six materials, the culling group and the file's last reference.
  world.Step(2);
  EXPECT_TRUE(Manager().items.empty());
  EXPECT_FALSE(texture);
  for (const auto& m : materials) EXPECT_FALSE(m);
  EXPECT_TRUE(group->IsDisposed());
  EXPECT_EQ(Refs(kHalfPath), 0);
}

TEST_F(CrowdComponentTest, TheComponentPassesTheFrameTimeAndThePlayerAppliesItsSpeed) {
  Camera({0, 0, -10});
  Start();
  auto member = Member("Orc", vostre::test::CrowdAnimation());
  member->defaultPlayingClipIndex = 1;  // Attack, its own clock
  ASSERT_TRUE(Ready(member));
  member->Player()->speed = 2;
  // The gain over one step must be 2 * kStep. If the component scaled the time as well as the
  // player, it would be 4 * kStep.
  const float before = member->Player()->ClipTime();
  world.Step();
  EXPECT_EQ(member->Player()->ClipTime(), before + 2 * vostre::test::TestWorld::kStep);
}

TEST_F(CrowdComponentTest, OutsidePlayAMemberUsesItsTemplateBytesAndResourcesOfItsOwn) {
  // The flag is off before the member is made, so its whole life from start to destroy runs
  // outside play.
  engine::Application::SetIsPlaying(false);
  auto member = Member("Orc", vostre::test::CrowdAnimation());
  member->rootMotionEnabled = true;
  member->MaxClolorValue = 2;
  // The bytes sit on the component itself, so a single step is enough to build the player and the
  // bundle file is never referenced.
  member->textureRawData = Ref<engine::TextAsset>(
      std::make_shared<engine::TextAsset>("Orc_Half", vostre::test::CrowdTexels(TextureFormat::RGBAHalf)));
  world.Step();
  ASSERT_TRUE(member->Player()) << "no load to wait for";
  EXPECT_TRUE(Manager().items.empty()) << "nothing shared";
  const auto& res = member->Player()->Resources();
  EXPECT_EQ(res->MaxColorValue, 2);
  EXPECT_EQ(res->mtrls[0].material->hideFlags, engine::HideFlags::HideAndDontSave);
  EXPECT_FALSE(member->Player()->RootMotionEnabled()) << "root motion and LOD are for play only";
  EXPECT_FALSE(member->Player()->LODEnabled());
  EXPECT_TRUE(member->Player()->Visible());
  EXPECT_EQ(member->Player()->CullingMode(), QuenmarCullingMode::AlwaysAnimate);
  EXPECT_EQ(Refs(kHalfPath), 0);
  const Ref<engine::Texture2D> texture = res->texture;
  // An immediate destroy, so the texture must be gone on the next line without another step.
  engine::Object::DestroyImmediate(member->sceneObject().Get());
  EXPECT_FALSE(texture) << "its own resources go with it";
  // The flag is static and would outlive this test; it goes back on only after the member has torn
  // itself down outside play.
  engine::Application::SetIsPlaying(true);
}

TEST_F(CrowdComponentTest, TheDefaultClipIsClampedIntoTheClips) {
  Start();
  struct Case {
    int32_t index;
    const char* clip;
  };
  int32_t n = 0;
  // There are four clips, so 10 is pulled down to index 3, "Stride", and -1 up to index 0, "Run",
  // while 1 is in range and stays "Attack".
  for (const Case& c : {Case{10, "Stride"}, Case{-1, "Run"}, Case{1, "Attack"}}) {
    auto member = Member("M" + std::to_string(n++), vostre::test::CrowdAnimation());
    member->defaultPlayingClipIndex = c.index;
    ASSERT_TRUE(Ready(member));
    EXPECT_EQ(*member->Player()->PlayingClipName(), c.clip) << c.index;
  }
}

TEST_F(CrowdComponentTest, ASecondInitWhileCheckingLoadsNothingMore) {
  Start();
  auto member = Member("Orc", vostre::test::CrowdAnimation());
  world.Step();  // started: checking
  ASSERT_TRUE(member->Checking());
  // Both forms of Init are called while the load is pending. A second load would show up as a
  // reference count of 2 once the member is ready.
  member->Init();
  member->Init(member->anim, mesh, member->mtrl, Ref<engine::TextAsset>());
  ASSERT_TRUE(Ready(member));
  EXPECT_EQ(Refs(kHalfPath), 1);
  member->Init();  // a player exists
  world.Step(3);
  EXPECT_EQ(Refs(kHalfPath), 1);
}

TEST_F(CrowdComponentTest, ADestroyDuringTheLoadBuildsNothingAndGivesTheReferenceBack) {
  Start();
  auto member = Member("Orc", vostre::test::CrowdAnimation());
  world.Step();
  ASSERT_TRUE(member->Checking());
  // The member goes while its load is open, so the load has to notice this when it completes, hand
  // the bytes back and build nothing. The five steps let it complete.
  engine::Object::DestroyImmediate(member->sceneObject().Get());
  world.Step(5);
  EXPECT_TRUE(Manager().items.empty());
  EXPECT_EQ(Refs(kHalfPath), 0);
  EXPECT_TRUE(world.log->Texts(LogChannel::Error).empty());
}

TEST_F(CrowdComponentTest, MissingInputsOrShortBytesGiveNoPlayer) {
  Start();
  auto noMesh = Member("NoMesh", vostre::test::CrowdAnimation());
  // The helper has already set a mesh, so it is emptied here, before the first step starts the
  // component.
  noMesh->mesh = Ref<engine::Mesh>();
  world.Step(5);
  EXPECT_FALSE(noMesh->Player());
  // The check has ended rather than waiting on for a mesh that never comes.
  EXPECT_FALSE(noMesh->Checking());
  EXPECT_TRUE(Manager().items.empty());
  engine::Object::Destroy(noMesh->sceneObject().Get());
  world.Step();
  EXPECT_EQ(Refs(kHalfPath), 0) << "bytes it loaded are given back even without a player";
}

TEST_F(CrowdComponentTest, BytesShorterThanTheTextureGiveAnErrorAndNoPlayer) {
  // The bundle is rewritten with 127 bytes, one fewer than the 4 * 4 * 8 = 128 that the half-float
  // texture needs.
  Content(1);
  Start();
  auto member = Member("Orc", vostre::test::CrowdAnimation());
  world.Step(5);
  EXPECT_FALSE(member->Player());
  EXPECT_TRUE(Manager().items.empty());
  EXPECT_EQ(world.log->Texts(LogChannel::Error),
            std::vector<std::string>{"QuenmarTextureMatrix: 127 bytes do not fill a 4x4 texture"});
}

TEST_F(CrowdComponentTest, CullingDecidesVisibilityLodAndRootMotionOfCulledMembers) {
  Camera({0, 0, -10});
  Start();
  auto anim = vostre::test::CrowdAnimation();
  auto lod1 = Ref<engine::Mesh>(std::make_shared<engine::Mesh>("lod1"));
  anim->lodMeshes = {lod1};
  // The centre is 25 from the camera, less the sphere radius of 1. That lies past the last
  // distance of 20, so the band is 2, and with a single LOD mesh the index is held at that one.
  auto seen = Member("Seen", anim, {0, 0, 15});     // 24 away: band 2, the last LOD mesh
  auto hidden = Member("Hidden", anim, {0, 0, -30});  // behind the camera
  for (const auto& m : {seen, hidden}) {
    m->rootMotionEnabled = true;
    m->cullingMode = QuenmarCullingMode::CullCompletely;
    m->defaultPlayingClipIndex = 2;  // Walk
  }
  ASSERT_TRUE(Ready(seen));
  ASSERT_TRUE(Ready(hidden));
  // A member joins with a zero sphere until the shared update places it, so it may show for a frame.
  world.Step(2);
  const Vector3 seenAt = seen->transform()->position();
  const Vector3 hiddenAt = hidden->transform()->position();
  // The number of property-block writes is noted so that a later equal count proves the hidden
  // member's per-frame work was skipped, not just its drawing.
  const int32_t hiddenSets = hidden->Player()->Renderer()->PropertyBlockSets();
  world.Step(4);
  EXPECT_TRUE(seen->Player()->Visible());
  EXPECT_FALSE(hidden->Player()->Visible());
  EXPECT_EQ(seen->Player()->Filter()->mesh, lod1);
  EXPECT_GT(seen->transform()->position().z, seenAt.z) << "a visible member culled completely still walks";
  EXPECT_EQ(hidden->transform()->position(), hiddenAt) << "an invisible one stands";
  EXPECT_EQ(hidden->Player()->Renderer()->PropertyBlockSets(), hiddenSets);

  // An event for a member that has left is ignored.
  const auto& group = seen->Player()->Resources()->cullingGroup;
  // Only indices 0 and 1 belong to members, so index 5 must be dropped before it is used to look
  // one up.
  engine::CullingGroupEvent stale;
  stale.index = 5;
  stale.hasBecomeVisible = true;
  stale.isVisible = true;
  group->InjectEvent(stale);
  engine::CullingGroupEvent gone;
  // The members became ready in order, so index 1 is the hidden one. The event alone turns it
  // visible, with no step in between.
  gone.index = 1;
  gone.hasBecomeVisible = true;
  gone.isVisible = true;
  gone.currentDistance = 0;
  group->InjectEvent(gone);
  EXPECT_TRUE(hidden->Player()->Visible()) << "a fresh index reaches its member";
  EXPECT_EQ(hidden->Player()->Filter()->mesh, mesh) << "band 0: the full mesh";

  // A visible member that crosses into another band keeps its mesh until it shows again.
  seen->transform()->SetPosition({0, 0, -2});  // 7 away: band 0
  world.Step(3);
  EXPECT_TRUE(seen->Player()->Visible());
  EXPECT_EQ(seen->Player()->Filter()->mesh, lod1);

  // Turning LOD off goes back to the full mesh.
  seen->Player()->SetLODEnabled(false);
  EXPECT_EQ(seen->Player()->Filter()->mesh, mesh);
  // Turning LOD back on asks the group for the current band. Restoring the band last applied would
  // bring lod1 back, although the member is now 7 away.
  seen->Player()->SetLODEnabled(true);
  EXPECT_EQ(seen->Player()->Filter()->mesh, mesh) << "the band the group reports now: 0";
}

}  // namespace
