#pragma once
// Plays the baked clips of one crowd member: works out the frame to show (and the frame fading
// out), writes them into the member's per-instance data, moves the member by root motion, places
// its joints and raises the clips' events once per clip start. Made by QuenmarPlayerComponent once
// the baked texture is in. Looping clips run on their animation's shared clock, so all members of
// an animation loop in step unless a clip asks for individual differences.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/crowd/QuenmarEnums.h"
#include "battle/crowd/QuenmarPlayerJoint.h"
#include "battle/crowd/QuenmarPlayerResources.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Event.h"

class QuenmarPlayer {
 public:
  using AnimEvent = support::lang::Event<void(QuenmarPlayer*, const std::string&)>;

  QuenmarPlayer(const engine::Ref<engine::SceneObject>& attachToThisGo, std::shared_ptr<QuenmarPlayerResources> resources);
  QuenmarPlayer(const QuenmarPlayer&) = delete;
  QuenmarPlayer& operator=(const QuenmarPlayer&) = delete;

  float speed = 1;
  AnimEvent onAnimEvent;

  void Play(std::string_view clipName);
  void CrossFade(std::string_view clipName, float fadeLength);
  void Stop() { isPlaying = false; }
  void Resume() {
    if (playingClip) isPlaying = true;
  }
  // Advances by timeDelta x speed.
  void Update(float timeDelta);
  // With LOD off the full mesh is used whatever is given.
  void SetLODMesh(const engine::Ref<engine::Mesh>& mesh);

  bool RootMotionEnabled() const { return rootMotionEnabled; }
  void SetRootMotionEnabled(bool value);
  QuenmarCullingMode CullingMode() const;
  void SetCullingMode(QuenmarCullingMode value) { cullingMode = value; }
  bool Visible() const;
  bool LODEnabled() const { return lodEnabled; }
  void SetLODEnabled(bool value);
  bool IsPlaying() const { return isPlaying; }
  // Null without a clip.
  const std::string* PlayingClipName() const { return playingClip ? &playingClip->name : nullptr; }
  engine::Vector3 Position() const;
  engine::Vector3 LocalPosition() const;
  const std::vector<engine::Ref<QuenmarPlayerJoint>>& Joints() const { return joints; }
  QuenmarWrapMode WrapMode() const { return playingClip ? playingClip->wrapMode : QuenmarWrapMode::Once; }
  bool IsTimeAtTheEndOfLoop() const;
  float NormalizedTime() const;
  void SetNormalizedTime(float value);

  // For tests and tools: the state the frames are worked out from.
  const QuenmarClip* PlayingClip() const { return playingClip; }
  float ClipTime() const { return time; }
  float TimeDiff() const { return timeDiff; }
  float CrossFadeTime() const { return crossFadeTime; }
  QuenmarPlayerResources::MaterialState CurrentMaterialState() const;
  const std::shared_ptr<QuenmarPlayerResources>& Resources() const { return res; }
  const engine::Ref<engine::MeshRenderer>& Renderer() const { return mr; }
  const engine::Ref<engine::MeshFilter>& Filter() const { return mf; }
  // The current frame index of the playing clip (0 without one).
  int32_t FrameIndex() const;

 private:
  friend class QuenmarPlayerResources;  // sets visible from the culling group

  void ConstructJoints();
  float CurrentTime() const;
  int32_t CrossFadeFrameIndex() const;
  bool RootMotionOn() const;
  QuenmarMaterial* CurrentMaterial();
  void SetNewPlayingClip(const QuenmarClip* clip);
  const QuenmarClip* FindClip(std::string_view clipName) const;
  void WarnNotFound(std::string_view clipName) const;
  void Update_Internal(float timeDelta);
  void UpdateMaterial(float timeDelta, QuenmarMaterial& mtrl);
  void DoRootMotion(const QuenmarFrame& frame, float blend, bool doRotate);
  void UpdateEvents(const QuenmarClip* clip, int32_t frameIndex);
  void UpdateJoints(const QuenmarFrame& frame);
  bool HasInvoked(int32_t frameIndex) const;

  engine::Ref<engine::SceneObject> go;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::MeshRenderer> mr;
  engine::Ref<engine::MeshFilter> mf;
  float time = 0;
  float timeDiff = 0;
  float crossFadeTime = -1;
  float crossFadeProgress = 0;
  float lastPlayedTime = 0;
  const QuenmarClip* lastPlayedClip = nullptr;
  int32_t lastPlayingFrameIndex = -1;
  const QuenmarClip* lastPlayingClip = nullptr;
  const QuenmarClip* playingClip = nullptr;
  std::shared_ptr<QuenmarPlayerResources> res;
  // Keeps the clips the pointers above point into alive.
  engine::Ref<QuenmarAnimation> anim;
  engine::MaterialPropertyBlock mpb;
  int32_t rootMotionFrameIndex = -1;
  bool rootMotionEnabled = false;
  QuenmarCullingMode cullingMode = QuenmarCullingMode::CullUpdateTransforms;
  bool visible = false;
  bool lodEnabled = true;
  bool isPlaying = false;
  std::vector<engine::Ref<QuenmarPlayerJoint>> joints;
  std::vector<int32_t> _hasInvokeFrames;
};
