/*
 * Runs the work that members of one animation share and fills in each member's own shader values.
 * A member passes its material variant to Update, which moves the clock and spheres once a frame
 * and refreshes that variant once a frame; UpdatePlayingData then writes frame numbers and root
 * motion to the member's property block. The culling group reports back through a callback that
 * sets visibility and picks the LOD mesh. Players and spheres must keep the same order, since an
 * event's index is looked up in players.
 */
#include "battle/crowd/QuenmarPlayerResources.h"

#include <algorithm>

#include "battle/crowd/QuenmarPlayer.h"
#include "battle/crowd/QuenmarPlayerComponent.h"
#include "engine/assets/Shader.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

using engine::Ref;
using engine::Shader;
using engine::Vector4;

namespace {

// Ids taken once for the run, as the shader contract's names never change.
struct PropertyIds {
  int32_t textureMatrix = Shader::PropertyToID(QuenmarPlayerResources::kTextureMatrix);
  int32_t textureSize = Shader::PropertyToID(QuenmarPlayerResources::kTextureSize);
  int32_t maxColor = Shader::PropertyToID(QuenmarPlayerResources::kMaxColorValue);
  int32_t minColor = Shader::PropertyToID(QuenmarPlayerResources::kMinColorValue);
  int32_t useMinMax = Shader::PropertyToID(QuenmarPlayerResources::kUseMinMax);
  int32_t frameIndex = Shader::PropertyToID(QuenmarPlayerResources::kFrameIndex);
  int32_t rootMotion = Shader::PropertyToID(QuenmarPlayerResources::kRootMotion);
  int32_t frameIndexCrossFade = Shader::PropertyToID(QuenmarPlayerResources::kFrameIndexCrossFade);
  int32_t rootMotionCrossFade = Shader::PropertyToID(QuenmarPlayerResources::kRootMotionCrossFade);
};

// The ids are looked up at the first call, not during static initialisation, and reused from then
// on.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

}  // namespace

// After Destroy() the group is already gone and nothing is left to do here; this covers resources
// dropped without that call.
QuenmarPlayerResources::~QuenmarPlayerResources() {
  if (cullingGroup) cullingGroup->Dispose();
}

void QuenmarPlayerResources::InitMaterial(const Ref<engine::Material>& src, engine::HideFlags hideFlags) {
  // Register calls this for each member, so only the first source material counts. A null source
  // leaves the list empty and a later call can still fill it.
  if (!mtrls.empty() || !src) return;
  mtrls.resize(kMaterialCount);
  for (int32_t i = 0; i < kMaterialCount; ++i) {
    auto material = std::make_shared<engine::Material>(*src);
    material->SetName(keywords[static_cast<std::size_t>(i)]);
    material->hideFlags = hideFlags;
    material->enableInstancing = true;
    // The copy may bring keywords over from the source, so the other five are switched off
    // explicitly and exactly one variant keyword stays on.
    for (int32_t k = 0; k < kMaterialCount; ++k) {
      if (k == i) {
        material->EnableKeyword(keywords[static_cast<std::size_t>(k)]);
      } else {
        material->DisableKeyword(keywords[static_cast<std::size_t>(k)]);
      }
    }
    mtrls[static_cast<std::size_t>(i)].material = Ref<engine::Material>(std::move(material));
  }
}

// A negative state turns into a huge unsigned index and so also gives null.
QuenmarMaterial* QuenmarPlayerResources::GetMaterial(MaterialState state) {
  const auto index = static_cast<std::size_t>(state);
  return index < mtrls.size() ? &mtrls[index] : nullptr;
}

void QuenmarPlayerResources::Update(float deltaTime, QuenmarMaterial& mtrl) {
  // Only the first caller in a frame advances the clock: 50 members calling with 0.02 add 0.02 in
  // all, not 1.0.
  if (executeOncePerFrame.CanBeExecute()) {
    executeOncePerFrame.MarkAsExecuted();
    time += deltaTime;
    const float radius = anim ? anim->sphereRadius : 0;
    const auto count = std::min(static_cast<int32_t>(players.size()), cullingBounds.size);
    for (int32_t i = 0; i < count; ++i) {
      const Ref<QuenmarPlayerComponent>& member = players[static_cast<std::size_t>(i)];
      // A member whose object is gone keeps its last sphere until it is unregistered; skipping it
      // must not shift the indices of the others.
      if (!member || !member->sceneObject()) continue;
      cullingBounds[i] = engine::BoundingSphere(member->transform()->position(), radius);
    }
  }
  // Each variant has a guard of its own, because members in different states use different
  // variants in the same frame and each variant needs these values.
  if (mtrl.executeOncePerFrame.CanBeExecute() && mtrl.material) {
    mtrl.executeOncePerFrame.MarkAsExecuted();
    engine::Material& material = *mtrl.material;
    material.SetTexture(Ids().textureMatrix, Ref<engine::Texture>(texture));
    material.SetFloat(Ids().maxColor, MaxColorValue);
    material.SetFloat(Ids().minColor, MinColorValue);
    material.SetFloat(Ids().useMinMax, static_cast<float>(UseMinMax));
    const float width = texture ? static_cast<float>(texture->Width()) : 0;
    const float height = texture ? static_cast<float>(texture->Height()) : 0;
    const float bones = anim ? static_cast<float>(anim->bones.size()) : 0;
    // The third component is the number of texels one frame takes: 30 bones at 3 texels each give
    // 90.
    material.SetVector(Ids().textureSize, Vector4(width, height, bones * kTexelsPerBone, 0));
  }
}

void QuenmarPlayerResources::UpdatePlayingData(engine::MaterialPropertyBlock& mpb, const QuenmarClip& playingClip,
                                               int32_t frameIndex, const QuenmarFrame& frame, bool rootMotionEnabled,
                                               const QuenmarClip* lastPlayedClip, int32_t frameIndex_crossFade,
                                               float crossFadeTime, float crossFadeProgress) {
  const int32_t root = anim ? anim->rootBoneIndex : 0;
  mpb.SetVector(Ids().frameIndex,
                Vector4(static_cast<float>(frameIndex), static_cast<float>(playingClip.pixelSegmentation), 0, 0));
  if (rootMotionEnabled) mpb.SetMatrix(Ids().rootMotion, frame.RootMotionInv(root));
  // Once this holds, lastPlayedClip is not null and crossFadeTime is above zero, which the lines
  // below rely on.
  if (IsCrossFadeBlending(lastPlayedClip, crossFadeTime, crossFadeProgress)) {
    // The fading clip's own flag decides here, not the member's rootMotionEnabled, which covers
    // the current clip only.
    if (lastPlayedClip->rootMotionEnabled) {
      if (const QuenmarFrame* fading = FrameAt(lastPlayedClip, frameIndex_crossFade)) {
        mpb.SetMatrix(Ids().rootMotionCrossFade, fading->RootMotionInv(root));
      }
    }
    // The third component is the blend weight: 0.1 s into a 0.4 s fade gives 0.25.
    mpb.SetVector(Ids().frameIndexCrossFade,
                  Vector4(static_cast<float>(frameIndex_crossFade), static_cast<float>(lastPlayedClip->pixelSegmentation),
                          CrossFadeBlendFactor(crossFadeProgress, crossFadeTime), 0));
  }
}

void QuenmarPlayerResources::AddCullingBounds() {
  // The first member creates the group; later ones only add a sphere to it.
  if (!cullingGroup) {
    cullingGroup = engine::CullingGroup::Create();
    const Ref<engine::Camera> camera = engine::Camera::main();
    cullingGroup->targetCamera = camera;
    if (anim) cullingGroup->SetBoundingDistances(anim->lodDistances);
    if (camera) cullingGroup->SetDistanceReferencePoint(camera->transform());
    // The group is these resources' own and is disposed with them, so the callback never outlives them.
    cullingGroup->onStateChanged = [this](const engine::CullingGroupEvent& event) {
      OnLodCullingGroupOnStateChangedHandler(event);
    };
  }
  // The empty sphere holds the new member's slot until Update writes its position and radius.
  cullingBounds.Add(engine::BoundingSphere());
  cullingGroup->SetBoundingSpheres(cullingBounds.buffer, cullingBounds.Capacity());
  cullingGroup->SetBoundingSphereCount(static_cast<int32_t>(players.size()));
}

// The caller has already erased the member from players, so the count passed on below is the
// reduced one.
void QuenmarPlayerResources::RemoveCullingBounds(int32_t index) {
  cullingBounds.RemoveAt(index);
  if (!cullingGroup) return;
  cullingGroup->SetBoundingSpheres(cullingBounds.buffer, cullingBounds.Capacity());
  cullingGroup->SetBoundingSphereCount(static_cast<int32_t>(players.size()));
}

void QuenmarPlayerResources::OnLodCullingGroupOnStateChangedHandler(const engine::CullingGroupEvent& event) {
  // Members may have left since the group computed: an index past them is stale.
  if (event.index < 0 || event.index >= static_cast<int32_t>(players.size())) return;
  const Ref<QuenmarPlayerComponent>& member = players[static_cast<std::size_t>(event.index)];
  // A member can be registered before its player exists, so a null player is an ordinary case
  // here.
  QuenmarPlayer* player = member ? member->Player() : nullptr;
  if (!player) return;
  if (event.hasBecomeVisible) {
    SetLODMeshByDistanceIndex(event.currentDistance, *player);
    player->visible = true;
  } else if (event.hasBecomeInvisible) {
    player->visible = false;
  }
}

// Compares addresses, so it finds this very player object, in time linear in the number of
// members.
int32_t QuenmarPlayerResources::IndexOf(const QuenmarPlayer& player) const {
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (players[i] && players[i]->Player() == &player) return static_cast<int32_t>(i);
  }
  return -1;
}

void QuenmarPlayerResources::LODSettingChanged(QuenmarPlayer& player) {
  if (player.LODEnabled()) {
    // Switching LOD on applies the current distance band at once instead of waiting for the next
    // culling event; switching it off goes back to the base mesh.
    const int32_t index = IndexOf(player);
    if (cullingGroup && index >= 0) SetLODMeshByDistanceIndex(cullingGroup->GetDistance(index), player);
  } else {
    player.SetLODMesh(mesh);
  }
}

// Band 0 is the base mesh and band n uses lodMeshes[n - 1]. With two LOD meshes, band 1 gives slot
// 0, band 2 gives slot 1, and band 3 is clamped to slot 1. An empty slot falls back to the base
// mesh.
void QuenmarPlayerResources::SetLODMeshByDistanceIndex(int32_t index, QuenmarPlayer& player) {
  Ref<engine::Mesh> lodMesh;
  if (index == 0 || !anim || anim->lodMeshes.empty()) {
    lodMesh = mesh;
  } else {
    const auto count = static_cast<int32_t>(anim->lodMeshes.size());
    const int32_t slot = std::clamp(index - 1, 0, count - 1);
    lodMesh = anim->lodMeshes[static_cast<std::size_t>(slot)];
    if (!lodMesh) lodMesh = mesh;
  }
  player.SetLODMesh(lodMesh);
}

// Needs a crossFadeTime above zero, as IsCrossFadeBlending checks; with zero for both values the
// division would give NaN.
float QuenmarPlayerResources::CrossFadeBlendFactor(float crossFadeProgress, float crossFadeTime) {
  return engine::Mathf::Clamp01(crossFadeProgress / crossFadeTime);
}

bool QuenmarPlayerResources::IsCrossFadeBlending(const QuenmarClip* lastPlayedClip, float crossFadeTime,
                                                 float crossFadeProgress) {
  // The end is inclusive: when progress equals the fade time the blend still runs, with weight 1.
  return lastPlayedClip != nullptr && crossFadeTime > 0 && crossFadeProgress <= crossFadeTime;
}

// The pointer goes into the clip's own frame list, so it holds only while that list is unchanged.
const QuenmarFrame* QuenmarPlayerResources::FrameAt(const QuenmarClip* clip, int32_t frameIndex) {
  if (!clip || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= clip->frames.size()) return nullptr;
  return &clip->frames[static_cast<std::size_t>(frameIndex)];
}

// Others may still hold a shared pointer to this object, so it is emptied here rather than left to
// its destructor. Afterwards GetMaterial returns null.
void QuenmarPlayerResources::Destroy() {
  anim = Ref<QuenmarAnimation>();
  mesh = Ref<engine::Mesh>();
  cullingBounds.Release();
  if (cullingGroup) {
    cullingGroup->Dispose();
    cullingGroup.reset();
  }
  for (QuenmarMaterial& mtrl : mtrls) {
    // These are the copies made by InitMaterial, so the source material is untouched.
    if (mtrl.material) engine::Object::Destroy(mtrl.material.Get());
  }
  mtrls.clear();
  if (texture) engine::Object::DestroyImmediate(texture.Get());
  texture = Ref<engine::Texture2D>();
  players.clear();
}
