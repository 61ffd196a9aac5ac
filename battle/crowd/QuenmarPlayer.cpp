/*
 * Turns a member's clip time into a baked frame index and hands that frame to the renderer, the
 * transform, the joints and the event listeners. Play and CrossFade choose a clip through
 * SetNewPlayingClip; Update then picks the material for the current root motion and fade state and
 * calls UpdateMaterial, which does its full work only when the clip or frame index has changed. A
 * Once clip runs on the member's own time, a looping one on the time in the shared resources. The
 * previous clip and its time are kept beside the current one, as a cross fade needs a frame from
 * both.
 */
#include "battle/crowd/QuenmarPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "support/lang/Random.h"

using engine::Ref;
using engine::Vector3;
using MaterialState = QuenmarPlayerResources::MaterialState;

namespace {

// truncate(t x fps) mod frames, with t == length showing the last frame. Corrupt clips (no frames,
// NaN or negative times) show frame 0 rather than divide by zero or index before the first frame.
int32_t FrameIndexAt(const QuenmarClip& clip, float t) {
  const int32_t frames = clip.FrameCount();
  if (frames <= 0) return 0;
  // With length 2 and 30 fps there are 60 frames: t = 2 would give 60 mod 60 = 0, so the end is
  // caught here and gives 59. A later t wraps: 2.5 gives 75 mod 60 = 15.
  if (t == clip.length) return frames - 1;
  const float scaled = t * static_cast<float>(clip.fps);
  if (!std::isfinite(scaled) || scaled < 0) return 0;
  // The remainder is taken in double before the cast, so a long-running shared clock cannot
  // overflow int32_t.
  return static_cast<int32_t>(std::fmod(std::trunc(static_cast<double>(scaled)), static_cast<double>(frames)));
}

}  // namespace

QuenmarPlayer::QuenmarPlayer(const Ref<engine::SceneObject>& attachToThisGo, std::shared_ptr<QuenmarPlayerResources> resources)
    : go(attachToThisGo), transform(attachToThisGo->transform()), res(std::move(resources)) {
  anim = res->anim;
  mr = go->GetOrAddComponent<engine::MeshRenderer>();
  mf = go->GetOrAddComponent<engine::MeshFilter>();
  // No clip is playing yet, so this is the material for root motion off and no blending.
  if (QuenmarMaterial* material = CurrentMaterial()) mr->SetSharedMaterial(material->material);
  mf->mesh = res->mesh;
  ConstructJoints();
}

void QuenmarPlayer::ConstructJoints() {
  if (!anim.Raw()) return;
  const auto& bones = anim.Raw()->bones;
  // One walk of the children; joints made below join the list.
  std::vector<Ref<QuenmarPlayerJoint>> found = go->GetComponentsInChildren<QuenmarPlayerJoint>();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const QuenmarBone& bone = bones[i];
    if (!bone.isExposed) continue;
    Ref<QuenmarPlayerJoint> joint;
    for (const Ref<QuenmarPlayerJoint>& existing : found) {
      // Matching by GUID reuses joints already under the member instead of making a second set. A
      // reused joint keeps the bone index it already has; only a new one gets Init.
      if (existing->BoneGUID() == bone.guid) {
        joint = existing;
        break;
      }
    }
    if (!joint) {
      Ref<engine::SceneObject> child = engine::SceneObject::Create(bone.name);
      child->transform()->SetParent(transform, false);
      child->transform()->SetLocalPosition(Vector3::Zero());
      child->transform()->SetLocalScale(Vector3::One());
      joint = child->AddComponent<QuenmarPlayerJoint>();
      joint->Init(static_cast<int32_t>(i), bone.guid);
      found.push_back(joint);
    }
    joints.push_back(joint);
  }
}

void QuenmarPlayer::SetRootMotionEnabled(bool value) {
  // No frame index is -1, so the next frame worked out counts as new for root motion.
  rootMotionFrameIndex = -1;
  rootMotionEnabled = value;
}

QuenmarCullingMode QuenmarPlayer::CullingMode() const {
  return engine::Application::IsPlaying() ? cullingMode : QuenmarCullingMode::AlwaysAnimate;
}

bool QuenmarPlayer::Visible() const { return engine::Application::IsPlaying() ? visible : true; }

void QuenmarPlayer::SetLODEnabled(bool value) {
  lodEnabled = value;
  res->LODSettingChanged(*this);
}

Vector3 QuenmarPlayer::Position() const { return transform ? transform->position() : Vector3::Zero(); }

Vector3 QuenmarPlayer::LocalPosition() const { return transform ? transform->localPosition() : Vector3::Zero(); }

float QuenmarPlayer::CurrentTime() const {
  if (!playingClip) return 0;
  // A Once clip, or any other mode but Loop, reads the member's own time. Loop reads the shared
  // time, shifted by timeDiff only if the clip asks for it.
  if (playingClip->wrapMode != QuenmarWrapMode::Loop) return time;
  return res->time + (playingClip->individualDifferenceEnabled ? timeDiff : 0.0f);
}

int32_t QuenmarPlayer::FrameIndex() const { return playingClip ? FrameIndexAt(*playingClip, CurrentTime()) : 0; }

int32_t QuenmarPlayer::CrossFadeFrameIndex() const {
  if (!lastPlayedClip) return 0;
  // lastPlayedTime keeps growing after the clip's end, so a finished Once clip must hold its last
  // frame. With length 1 and 30 fps, 1.5 would otherwise wrap to 45 mod 30 = 15 in place of 29.
  if (lastPlayedClip->wrapMode == QuenmarWrapMode::Once && lastPlayedTime >= lastPlayedClip->length) {
    return std::max(lastPlayedClip->FrameCount() - 1, 0);
  }
  return FrameIndexAt(*lastPlayedClip, lastPlayedTime);
}

bool QuenmarPlayer::IsTimeAtTheEndOfLoop() const {
  // A clip without frames is never at its end: its index is 0 and the comparison is with -1.
  return playingClip && FrameIndex() == playingClip->FrameCount() - 1;
}

float QuenmarPlayer::NormalizedTime() const {
  if (!playingClip) return 0;
  const int32_t frames = playingClip->FrameCount();
  // One frame (or none) has no span: reading it would divide 0 by 0.
  if (frames <= 1) return 0;
  // Moves in whole frames: with 31 frames, index 15 gives 0.5 and index 30 gives 1.
  return static_cast<float>(FrameIndex()) / static_cast<float>(frames - 1);
}

void QuenmarPlayer::SetNormalizedTime(float value) {
  if (!playingClip) return;
  const float v = engine::Mathf::Clamp01(value);
  const float length = playingClip->length;
  if (playingClip->wrapMode == QuenmarWrapMode::Once) {
    time = v * length;
  } else if (playingClip->individualDifferenceEnabled) {
    // CurrentTime adds timeDiff back, so it is taken off here; the extra length keeps the shared
    // time from going negative and vanishes in the wrap. With length 2, value 0.25 and timeDiff
    // 1.5 the shared time becomes 1, CurrentTime reads 2.5, and that wraps to 0.5, a quarter of
    // the clip. For looping clips this moves the clock of every member that shares these
    // resources.
    res->time = length + v * length - timeDiff;
  } else {
    res->time = v * length;
  }
}

bool QuenmarPlayer::RootMotionOn() const { return playingClip && playingClip->rootMotionEnabled && rootMotionEnabled; }

MaterialState QuenmarPlayer::CurrentMaterialState() const {
  if (!playingClip) return MaterialState::RootOff_BlendOff;
  const bool blending = QuenmarPlayerResources::IsCrossFadeBlending(lastPlayedClip, crossFadeTime, crossFadeProgress);
  // lastPlayedClip is read only while blending, as it is null until a second clip start.
  const bool fadingRoot = blending && lastPlayedClip->rootMotionEnabled;
  if (RootMotionOn()) {
    if (!blending) return MaterialState::RootOn_BlendOff;
    return fadingRoot ? MaterialState::RootOn_BlendOn_CrossFadeRootOn : MaterialState::RootOn_BlendOn_CrossFadeRootOff;
  }
  if (!blending) return MaterialState::RootOff_BlendOff;
  return fadingRoot ? MaterialState::RootOff_BlendOn_CrossFadeRootOn : MaterialState::RootOff_BlendOn_CrossFadeRootOff;
}

QuenmarMaterial* QuenmarPlayer::CurrentMaterial() { return res->GetMaterial(CurrentMaterialState()); }

void QuenmarPlayer::SetNewPlayingClip(const QuenmarClip* clip) {
  lastPlayedClip = playingClip;
  // Must come before playingClip, time and timeDiff change, since CurrentTime reads all three;
  // later it would give the new clip's time. The clip passed in must not be null.
  lastPlayedTime = CurrentTime();
  playingClip = clip;
  isPlaying = true;
  rootMotionFrameIndex = -1;
  time = 0;
  // Drawn for each clip start, though only looping clips with individual differences use it.
  timeDiff = support::lang::Random::Shared().Range(0.0f, clip->length);
  _hasInvokeFrames.clear();
}

const QuenmarClip* QuenmarPlayer::FindClip(std::string_view clipName) const {
  if (!anim.Raw()) return nullptr;
  for (const QuenmarClip& clip : anim.Raw()->clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

void QuenmarPlayer::WarnNotFound(std::string_view clipName) const {
  // Clip names come from the hot-update rules: escaped before they reach the log.
  engine::Log::Warning(engine::EscapedText(go.Raw() ? go.Raw()->GetName() : std::string()) + " not found Animation " +
                       engine::EscapedText(clipName));
}

void QuenmarPlayer::Play(std::string_view clipName) {
  if (!anim.Raw() || anim.Raw()->clips.empty()) return;
  const QuenmarClip* clip = FindClip(clipName);
  if (!clip) {
    WarnNotFound(clipName);
    return;
  }
  // Asking for the clip that is already running changes nothing. It starts again from the
  // beginning only if it is a Once clip on its last frame, or if the player was stopped.
  const bool finishedOnce = clip->wrapMode == QuenmarWrapMode::Once && IsTimeAtTheEndOfLoop();
  if (playingClip != clip || finishedOnce || !isPlaying) SetNewPlayingClip(clip);
}

void QuenmarPlayer::CrossFade(std::string_view clipName, float fadeLength) {
  if (!playingClip) {
    Play(clipName);
    return;
  }
  bool found = false;
  if (anim.Raw()) {
    for (const QuenmarClip& clip : anim.Raw()->clips) {
      // Only a different clip sets up a fade; the playing clip, when finished or stopped, restarts
      // with the fade values untouched.
      if (clip.name != clipName) continue;
      if (&clip != playingClip) {
        crossFadeProgress = 0;
        crossFadeTime = fadeLength;
        SetNewPlayingClip(&clip);
        return;
      }
      if ((clip.wrapMode == QuenmarWrapMode::Once && IsTimeAtTheEndOfLoop()) || !isPlaying) {
        SetNewPlayingClip(&clip);
        return;
      }
      // A match that is already running only prevents the warning. The search goes on, so a later
      // clip with the same name would still be faded to.
      found = true;
    }
  }
  if (!found) WarnNotFound(clipName);
}

void QuenmarPlayer::Update(float timeDelta) { Update_Internal(timeDelta * speed); }

void QuenmarPlayer::Update_Internal(float timeDelta) {
  if (!isPlaying || !playingClip) return;
  QuenmarMaterial* material = CurrentMaterial();
  if (!material || !mr) return;
  // The state can change between updates, for instance when a fade ends, so the material is
  // compared each time and set only when it differs.
  if (mr->sharedMaterial() != material->material) mr->SetSharedMaterial(material->material);

  switch (playingClip->wrapMode) {
    case QuenmarWrapMode::Loop:
      UpdateMaterial(timeDelta, *material);
      break;
    case QuenmarWrapMode::Once:
      if (time >= playingClip->length) {
        time = playingClip->length;
        UpdateMaterial(timeDelta, *material);
      } else {
        // The frame is shown before time advances, so the first update shows frame 0. Capping time
        // at the length lets the next update show the last frame: with length 1, 30 fps and steps
        // of 0.5 the frames are 0, 15 and 29.
        UpdateMaterial(timeDelta, *material);
        time = std::min(time + timeDelta, playingClip->length);
      }
      break;
    default:
      // Only corrupt content gets here: the frame is skipped, the member stays where it is.
      engine::Log::Error(engine::EscapedText(go.Raw() ? go.Raw()->GetName() : std::string()) +
                         " wrap mode not implemented: " + std::to_string(static_cast<int32_t>(playingClip->wrapMode)));
      return;
  }
  // Both advance by the step already scaled by speed, so a speed of 2 also runs the fade twice as
  // fast.
  crossFadeProgress += timeDelta;
  lastPlayedTime += timeDelta;
}

void QuenmarPlayer::UpdateMaterial(float timeDelta, QuenmarMaterial& mtrl) {
  const QuenmarClip* clip = playingClip;
  const int32_t frameIndex = FrameIndex();
  // An unchanged frame needs only the shared update. Instance data, root motion, joints and events
  // are all skipped, so a 30 fps clip updated 60 times a second does the full work on about every
  // second update.
  if (lastPlayingClip == clip && lastPlayingFrameIndex == frameIndex) {
    res->Update(timeDelta, mtrl);
    return;
  }
  lastPlayingClip = clip;
  lastPlayingFrameIndex = frameIndex;

  // Without a fade the playing frame has full weight and there is no second frame.
  float blend = 1;
  int32_t fadeIndex = -1;
  const QuenmarFrame* fadeFrame = nullptr;
  if (QuenmarPlayerResources::IsCrossFadeBlending(lastPlayedClip, crossFadeTime, crossFadeProgress)) {
    fadeIndex = CrossFadeFrameIndex();
    fadeFrame = QuenmarPlayerResources::FrameAt(lastPlayedClip, fadeIndex);
    blend = QuenmarPlayerResources::CrossFadeBlendFactor(crossFadeProgress, crossFadeTime);
  }
  const QuenmarFrame* frame = QuenmarPlayerResources::FrameAt(clip, frameIndex);
  const bool playing = engine::Application::IsPlaying();
  const bool culled = playing && !Visible();
  const bool rootOn = RootMotionOn();

  // A culled member skips its instance data and joints unless it is set to AlwaysAnimate; its
  // events below are still raised.
  if (frame && !(culled && CullingMode() != QuenmarCullingMode::AlwaysAnimate)) {
    res->Update(timeDelta, mtrl);
    res->UpdatePlayingData(mpb, *clip, frameIndex, *frame, rootOn, lastPlayedClip, fadeIndex, crossFadeTime,
                           crossFadeProgress);
    mr->SetPropertyBlock(mpb);
    UpdateJoints(*frame);
  }
  // A member culled completely does not move while it is out of sight; a visible one does.
  if (frame && rootOn && frameIndex != rootMotionFrameIndex && !(culled && CullingMode() == QuenmarCullingMode::CullCompletely)) {
    rootMotionFrameIndex = frameIndex;
    // The fading clip only moves the member; the turn comes from the playing clip alone, unscaled
    // by blend, and after both moves. With blend 0.25, a fading step of 0.4 and a playing step of
    // 0.8, the moves are 0.3 and 0.2.
    if (fadeFrame) DoRootMotion(*fadeFrame, 1 - blend, false);
    DoRootMotion(*frame, blend, true);
  }
  UpdateEvents(clip, frameIndex);
  if (fadeFrame) UpdateEvents(lastPlayedClip, fadeIndex);
}

void QuenmarPlayer::DoRootMotion(const QuenmarFrame& frame, float blend, bool doRotate) {
  if (!transform) return;
  // The baked direction is relative to the member's forward, so the result is a world-space step
  // and must be applied in world space.
  const Vector3 step = (frame.rootMotionDeltaPositionQ * transform->forward()) * frame.rootMotionDeltaPositionL * blend;
  transform->Translate(step, engine::Space::World);
  // Multiplying on the right turns the member about its own axes.
  if (doRotate) transform->SetRotation(transform->rotation() * frame.rootMotionDeltaRotation);
}

bool QuenmarPlayer::HasInvoked(int32_t frameIndex) const {
  return std::find(_hasInvokeFrames.begin(), _hasInvokeFrames.end(), frameIndex) != _hasInvokeFrames.end();
}

void QuenmarPlayer::UpdateEvents(const QuenmarClip* clip, int32_t frameIndex) {
  if (!clip || clip->events.empty() || HasInvoked(frameIndex)) return;
  // By index: a listener may start another clip, which the checks below then see.
  for (std::size_t i = 0; i < clip->events.size(); ++i) {
    const QuenmarAnimEvent& event = clip->events[i];
    // Accepts events at or before the current frame, so a jump from frame 3 to 9 still raises one
    // at frame 6. Raised frames stay listed until a clip starts, so later rounds of a loop do not
    // raise them again.
    if (event.frameIndex > frameIndex || onAnimEvent.Empty() || HasInvoked(event.frameIndex)) continue;
    // Keeps a fading clip of another name silent, and stops the remaining events once a listener
    // has switched to a clip with another name.
    if (!playingClip || clip->name != playingClip->name) continue;
    const std::string name = event.eventName;
    const int32_t eventFrame = event.frameIndex;
    onAnimEvent.Invoke(this, name);
    _hasInvokeFrames.push_back(eventFrame);
  }
}

void QuenmarPlayer::UpdateJoints(const QuenmarFrame& frame) {
  if (joints.empty() || !anim.Raw()) return;
  const QuenmarAnimation& animation = *anim.Raw();
  const bool rootOn = RootMotionOn();
  // Dead joints go first because the loop below uses each joint and its transform unchecked.
  std::erase_if(joints, [](const Ref<QuenmarPlayerJoint>& joint) { return !joint || !joint->Transform(); });
  for (const Ref<QuenmarPlayerJoint>& joint : joints) {
    const int32_t bone = joint->BoneIndex();
    // Content that names a bone the frame or skeleton lacks leaves the joint where it is.
    if (bone < 0 || static_cast<std::size_t>(bone) >= frame.matrices.size() ||
        static_cast<std::size_t>(bone) >= animation.bones.size()) {
      continue;
    }
    // Multiplying by the inverse bind pose cancels the bind pose in the baked matrix and leaves
    // the bone's own pose.
    engine::Matrix4x4 m = frame.matrices[static_cast<std::size_t>(bone)] * animation.bones[static_cast<std::size_t>(bone)].BindposeInv();
    // With root motion the member itself moves, so the root bone's pose is taken out; otherwise
    // the joints would be displaced twice.
    if (rootOn) m = frame.RootMotionInv(animation.rootBoneIndex) * m;
    const Ref<engine::Transform>& t = joint->Transform();
    t->SetLocalPosition(m.MultiplyPoint(Vector3::Zero()));
    // Only the bone's right axis is matched; a roll about that axis is not carried over.
    t->SetLocalRotation(engine::Quaternion::FromToRotation(Vector3::Right(), m.MultiplyVector(Vector3::Right())));
  }
}

void QuenmarPlayer::SetLODMesh(const Ref<engine::Mesh>& mesh) {
  const Ref<engine::Mesh>& use = lodEnabled ? mesh : res->mesh;
  // The mesh is assigned only when it differs from the one in place.
  if (mf && mf->mesh != use) mf->mesh = use;
}
