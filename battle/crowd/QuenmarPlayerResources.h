#pragma once
// What every member of one baked animation shares: the matrix texture, the six material variants,
// the culling group with its spheres, the LOD meshes and the shared clock of looping clips. Work
// on the shared materials runs once per engine frame however many members call in; per-member
// data goes through each member's property block.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarAnimation.h"
#include "battle/crowd/QuenmarBetterList.h"
#include "battle/crowd/QuenmarExecuteOncePerFrame.h"
#include "battle/crowd/QuenmarMaterial.h"
#include "engine/assets/HideFlags.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/BoundingSphere.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/MaterialPropertyBlock.h"

class QuenmarPlayer;
class QuenmarPlayerComponent;

class QuenmarPlayerResources {
 public:
  enum class MaterialState : int32_t {
    RootOn_BlendOff = 0,
    RootOn_BlendOn_CrossFadeRootOn = 1,
    RootOn_BlendOn_CrossFadeRootOff = 2,
    RootOff_BlendOff = 3,
    RootOff_BlendOn_CrossFadeRootOn = 4,
    RootOff_BlendOn_CrossFadeRootOff = 5,
  };
  static constexpr int32_t kMaterialCount = 6;
  static constexpr int32_t kCullingBoundsIncrement = 100;
  // The shader keyword of each variant, in MaterialState order.
  static constexpr std::array<const char*, kMaterialCount> keywords = {
      "ROOTON_BLENDOFF",  "ROOTON_BLENDON_CROSSFADEROOTON",  "ROOTON_BLENDON_CROSSFADEROOTOFF",
      "ROOTOFF_BLENDOFF", "ROOTOFF_BLENDON_CROSSFADEROOTON", "ROOTOFF_BLENDON_CROSSFADEROOTOFF"};

  // The shader contract's property names.
  static constexpr const char* kTextureMatrix = "_Quenmar_TextureMatrix";
  static constexpr const char* kTextureSize = "_Quenmar_TextureSize_NumPixelsPerFrame";
  static constexpr const char* kMaxColorValue = "_MaxColorValue";
  static constexpr const char* kMinColorValue = "_MinColorValue";
  static constexpr const char* kUseMinMax = "_UseMinMax";
  static constexpr const char* kFrameIndex = "_Quenmar_FrameIndex_PixelSegmentation";
  static constexpr const char* kRootMotion = "_Quenmar_RootMotion";
  static constexpr const char* kFrameIndexCrossFade = "_Quenmar_FrameIndex_PixelSegmentation_Blend_CrossFade";
  static constexpr const char* kRootMotionCrossFade = "_Quenmar_RootMotion_CrossFade";
  static constexpr int32_t kTexelsPerBone = 3;

  QuenmarPlayerResources() = default;
  QuenmarPlayerResources(const QuenmarPlayerResources&) = delete;
  QuenmarPlayerResources& operator=(const QuenmarPlayerResources&) = delete;
  // Disposes the culling group, whose callback refers to these resources.
  ~QuenmarPlayerResources();

  engine::Ref<QuenmarAnimation> anim;
  engine::Ref<engine::Mesh> mesh;
  engine::Ref<engine::Texture2D> texture;
  float MaxColorValue = 0;
  float MinColorValue = 0;
  int32_t UseMinMax = 0;
  std::vector<engine::Ref<QuenmarPlayerComponent>> players;
  std::shared_ptr<engine::CullingGroup> cullingGroup;
  QuenmarBetterList<engine::BoundingSphere> cullingBounds{kCullingBoundsIncrement};
  std::vector<QuenmarMaterial> mtrls;
  QuenmarExecuteOncePerFrame executeOncePerFrame;

  float Time() const { return time; }
  void SetTime(float value) { time = value; }

  // Once: six copies of the source, each named after and switched to its own keyword, instanced.
  void InitMaterial(const engine::Ref<engine::Material>& src, engine::HideFlags hideFlags);
  // Null before InitMaterial.
  QuenmarMaterial* GetMaterial(MaterialState state);

  // A member's per-frame call: the clock and the spheres once per frame, the shared material
  // properties once per frame per material.
  void Update(float deltaTime, QuenmarMaterial& mtrl);
  // The member's per-instance data of this frame (and of the frame fading out).
  void UpdatePlayingData(engine::MaterialPropertyBlock& mpb, const QuenmarClip& playingClip, int32_t frameIndex,
                         const QuenmarFrame& frame, bool rootMotionEnabled, const QuenmarClip* lastPlayedClip,
                         int32_t frameIndex_crossFade, float crossFadeTime, float crossFadeProgress);

  void AddCullingBounds();
  void RemoveCullingBounds(int32_t index);
  void LODSettingChanged(QuenmarPlayer& player);
  void SetLODMeshByDistanceIndex(int32_t index, QuenmarPlayer& player);

  static float CrossFadeBlendFactor(float crossFadeProgress, float crossFadeTime);
  static bool IsCrossFadeBlending(const QuenmarClip* lastPlayedClip, float crossFadeTime, float crossFadeProgress);
  // The frame of a clip by index; null for an index the clip lacks (corrupt content).
  static const QuenmarFrame* FrameAt(const QuenmarClip* clip, int32_t frameIndex);

  // Releases everything: spheres and group, the materials, the texture (at once), the players.
  void Destroy();

  float time = 0;

 private:
  void OnLodCullingGroupOnStateChangedHandler(const engine::CullingGroupEvent& event);
  // The member index of a player; -1 when it is not one of these members.
  int32_t IndexOf(const QuenmarPlayer& player) const;
};
