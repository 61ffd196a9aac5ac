#pragma once
// A small baked animation for the crowd tests: two exposed bones, a 1 s 30 fps loop "Run", a 1 s
// 30 fps once-clip "Attack" and the root-motion once-clips "Walk" and "Stride" that move 1 and 3
// units forward a frame, on a 4 x 4 texel texture with LOD bands at 10 and 20.

#include <memory>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarAnimation.h"
#include "battle/crowd/QuenmarPlayerResources.h"
#include "battle/crowd/QuenmarUtil.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureFormat.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace vostre::test {

inline QuenmarClip CrowdClip(std::string name, QuenmarWrapMode wrap, int32_t pixelSegmentation, float length = 1,
                             int32_t fps = 30) {
  QuenmarClip clip;
  clip.name = std::move(name);
  clip.length = length;
  clip.fps = fps;
  clip.wrapMode = wrap;
  clip.pixelSegmentation = pixelSegmentation;
  const int32_t frames = clip.FrameCount();
  for (int32_t f = 0; f < frames; ++f) {
    QuenmarFrame frame;
    // The root stands at (0, 0, f) so each frame's root-motion inverse differs.
    frame.matrices = {engine::Matrix4x4::Translate({0, 0, static_cast<float>(f)}), engine::Matrix4x4::Identity()};
    clip.frames.push_back(frame);
  }
  return clip;
}

inline engine::Ref<QuenmarAnimation> CrowdAnimation(std::string guid = "orc-guid") {
  auto anim = engine::SettingsAsset::CreateInstance<QuenmarAnimation>();
  anim->guid = std::move(guid);
  anim->name = "Orc";
  QuenmarBone root;
  root.name = "Root";
  root.guid = "bone-root";
  root.isExposed = true;
  root.childrenBonesIndices = {1};
  QuenmarBone hand;
  hand.name = "Hand";
  hand.guid = "bone-hand";
  hand.parentBoneIndex = 0;
  hand.isExposed = true;
  hand.bindpose = engine::Matrix4x4::Translate({0, 1, 0});
  anim->bones = {root, hand};
  anim->rootBoneIndex = 0;
  anim->clips.push_back(CrowdClip("Run", QuenmarWrapMode::Loop, 0));
  anim->clips.push_back(CrowdClip("Attack", QuenmarWrapMode::Once, 180));
  QuenmarClip walk = CrowdClip("Walk", QuenmarWrapMode::Once, 360);
  walk.rootMotionEnabled = true;
  for (QuenmarFrame& frame : walk.frames) frame.rootMotionDeltaPositionL = 1;
  anim->clips.push_back(walk);
  QuenmarClip stride = CrowdClip("Stride", QuenmarWrapMode::Once, 540);
  stride.rootMotionEnabled = true;
  for (QuenmarFrame& frame : stride.frames) frame.rootMotionDeltaPositionL = 3;
  anim->clips.push_back(stride);
  anim->textureWidth = 4;
  anim->textureHeight = 4;
  anim->lodDistances = {10, 20};
  anim->sphereRadius = 1;
  return anim;
}

// Raw texture bytes of the animation's size in a format.
inline std::string CrowdTexels(engine::TextureFormat format, int32_t shortBy = 0) {
  return std::string(static_cast<std::size_t>(16 * engine::BytesPerTexel(format) - shortBy), '\x01');
}

inline engine::Ref<engine::Material> CrowdMaterial() {
  return engine::Ref<engine::Material>(std::make_shared<engine::Material>("OrcSkin", "Quenmar/Unlit"));
}

// Shared resources made by hand, as the registry would: anim, mesh, the six materials, a texture.
inline std::shared_ptr<QuenmarPlayerResources> CrowdResources(engine::Ref<QuenmarAnimation> anim,
                                                              engine::Ref<engine::Mesh> mesh) {
  auto res = std::make_shared<QuenmarPlayerResources>();
  res->anim = anim;
  res->mesh = std::move(mesh);
  res->InitMaterial(CrowdMaterial(), engine::HideFlags::None);
  auto bytes = engine::Ref<engine::TextAsset>(
      std::make_shared<engine::TextAsset>("Orc_Half", CrowdTexels(engine::TextureFormat::RGBAHalf)));
  res->texture = QuenmarUtil::CreateTexture2D(bytes, anim, engine::TextureFormat::RGBAHalf);
  return res;
}

}  // namespace vostre::test
