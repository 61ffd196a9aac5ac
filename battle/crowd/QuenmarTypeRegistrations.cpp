// The crowd animation's baked records as content carries them (the animation is a settings asset),
// and its components' template fields. The engine's matrix and box types are read as records of
// their fields here, as the baked animation is their only reader.

#include "battle/crowd/QuenmarAnimation.h"
#include "battle/crowd/QuenmarPlayerComponent.h"
#include "battle/crowd/QuenmarPlayerJoint.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

// Reads the joint's private fields, which the friend declaration in its header allows. It has to
// stay outside the unnamed namespace below: a struct of the same name in there would be a
// different type without that access.
struct QuenmarPlayerJointFields {
  static void Describe(engine::RecordBuilder<QuenmarPlayerJoint>& r) {
    r.Field("boneIndex", &QuenmarPlayerJoint::boneIndex_).Field("boneGUID", &QuenmarPlayerJoint::boneGUID_);
  }
};

namespace {

using engine::RecordRegistration;

// The namespace-scope objects from here on do their work in their constructors, during static
// initialisation, so no other code has to name them. The digits carry over unchanged, e03 to m03
// and e30 to m30; swapping them would transpose each matrix read.
const RecordRegistration<engine::Matrix4x4> matrix("Matrix4x4", [](auto& r) {
  r.Field("e00", &engine::Matrix4x4::m00).Field("e01", &engine::Matrix4x4::m01);
  r.Field("e02", &engine::Matrix4x4::m02).Field("e03", &engine::Matrix4x4::m03);
  r.Field("e10", &engine::Matrix4x4::m10).Field("e11", &engine::Matrix4x4::m11);
  r.Field("e12", &engine::Matrix4x4::m12).Field("e13", &engine::Matrix4x4::m13);
  r.Field("e20", &engine::Matrix4x4::m20).Field("e21", &engine::Matrix4x4::m21);
  r.Field("e22", &engine::Matrix4x4::m22).Field("e23", &engine::Matrix4x4::m23);
  r.Field("e30", &engine::Matrix4x4::m30).Field("e31", &engine::Matrix4x4::m31);
  r.Field("e32", &engine::Matrix4x4::m32).Field("e33", &engine::Matrix4x4::m33);
});

const RecordRegistration<engine::Bounds> bounds("Bounds", [](auto& r) {
  r.Field("center", &engine::Bounds::center).Field("extents", &engine::Bounds::extents);
});

const RecordRegistration<QuenmarAnimEvent> animEvent("QuenmarAnimEvent", [](auto& r) {
  r.Field("eventName", &QuenmarAnimEvent::eventName).Field("frameIndex", &QuenmarAnimEvent::frameIndex);
});

// UpdatePlayingData asks a frame for RootMotionInv, which has no field of its own in this record.
const RecordRegistration<QuenmarFrame> frame("QuenmarFrame", [](auto& r) {
  r.Field("matrices", &QuenmarFrame::matrices).Field("rootMotionDeltaPositionQ", &QuenmarFrame::rootMotionDeltaPositionQ);
  r.Field("rootMotionDeltaPositionL", &QuenmarFrame::rootMotionDeltaPositionL);
  r.Field("rootMotionDeltaRotation", &QuenmarFrame::rootMotionDeltaRotation);
});

// The length, fps and frames fields are stored separately and nothing here makes them agree.
// NormalizeTimeToFrameIndex works from length and fps, while FrameAt checks its index against the
// frames actually present.
const RecordRegistration<QuenmarClip> clip("QuenmarClip", [](auto& r) {
  r.Field("name", &QuenmarClip::name).Field("length", &QuenmarClip::length).Field("fps", &QuenmarClip::fps);
  r.Field("wrapMode", &QuenmarClip::wrapMode).Field("frames", &QuenmarClip::frames);
  r.Field("pixelSegmentation", &QuenmarClip::pixelSegmentation);
  r.Field("rootMotionEnabled", &QuenmarClip::rootMotionEnabled);
  r.Field("individualDifferenceEnabled", &QuenmarClip::individualDifferenceEnabled);
  r.Field("events", &QuenmarClip::events);
});

// The tree is stored twice, as a parent index and as child indices, both pointing into the
// animation's bones list. Nothing is validated here, so QuenmarUtil checks ranges and loops when
// it walks the tree.
const RecordRegistration<QuenmarBone> bone("QuenmarBone", [](auto& r) {
  r.Field("bindpose", &QuenmarBone::bindpose).Field("parentBoneIndex", &QuenmarBone::parentBoneIndex);
  r.Field("childrenBonesIndices", &QuenmarBone::childrenBonesIndices);
  r.Field("animationMatrix", &QuenmarBone::animationMatrix).Field("name", &QuenmarBone::name);
  r.Field("guid", &QuenmarBone::guid).Field("isExposed", &QuenmarBone::isExposed);
});

// The guid is the key by which members share resources, so two animations with the same guid would
// end up with one set. The texture width and height must fit the raw bytes, or no texture is made.
// Distance band 0 uses the base mesh, so the first entry of lodMeshes belongs to band 1.
const RecordRegistration<QuenmarAnimation> animation("QuenmarAnimation", [](auto& r) {
  r.Field("guid", &QuenmarAnimation::guid).Field("name", &QuenmarAnimation::name);
  r.Field("bones", &QuenmarAnimation::bones).Field("rootBoneIndex", &QuenmarAnimation::rootBoneIndex);
  r.Field("clips", &QuenmarAnimation::clips).Field("bounds", &QuenmarAnimation::bounds);
  r.Field("textureWidth", &QuenmarAnimation::textureWidth).Field("textureHeight", &QuenmarAnimation::textureHeight);
  r.Field("lodDistances", &QuenmarAnimation::lodDistances).Field("lodMeshes", &QuenmarAnimation::lodMeshes);
  r.Field("sphereRadius", &QuenmarAnimation::sphereRadius);
});

// The strings are the names content uses, odd spellings such as MaxClolorValue and MTextureFormart
// included; changing one here alone would break the match with existing content. Run-time state,
// such as the player, the checking flag and the loaded path, is left out.
const RecordRegistration<QuenmarPlayerComponent> component("QuenmarPlayerComponent", [](auto& r) {
  r.Field("SkinName", &QuenmarPlayerComponent::SkinName);
  r.Field("MaxClolorValue", &QuenmarPlayerComponent::MaxClolorValue);
  r.Field("MinClolorValue", &QuenmarPlayerComponent::MinClolorValue);
  r.Field("MTextureFormart", &QuenmarPlayerComponent::MTextureFormart);
  r.Field("anim", &QuenmarPlayerComponent::anim).Field("mesh", &QuenmarPlayerComponent::mesh);
  r.Field("mtrl", &QuenmarPlayerComponent::mtrl).Field("textureRawData", &QuenmarPlayerComponent::textureRawData);
  r.Field("defaultPlayingClipIndex", &QuenmarPlayerComponent::defaultPlayingClipIndex);
  r.Field("rootMotionEnabled", &QuenmarPlayerComponent::rootMotionEnabled);
  r.Field("lodEnabled", &QuenmarPlayerComponent::lodEnabled);
  r.Field("UsingEditorTest", &QuenmarPlayerComponent::UsingEditorTest);
  r.Field("cullingMode", &QuenmarPlayerComponent::cullingMode);
});

// Passes the friend struct's function, since a lambda here could not reach the private fields. The
// cached transform is not listed because Awake sets it.
const RecordRegistration<QuenmarPlayerJoint> joint("QuenmarPlayerJoint", QuenmarPlayerJointFields::Describe);

}  // namespace
