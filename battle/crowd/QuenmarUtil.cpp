/*
 * Helpers for baked crowd animations: they build the matrix texture from raw bytes, convert
 * between normalised time and frame index, print bone trees and paths, and hash text. They keep no
 * state between calls. Content is not taken at its word: missing inputs, out-of-range indices and
 * loops among bones lead to empty or zero results or are skipped.
 */
#include "battle/crowd/QuenmarUtil.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "assets/MD5Manager.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "support/lang/Format.h"

using engine::Ref;
using engine::TextAsset;
using engine::Texture2D;

Ref<Texture2D> QuenmarUtil::CreateTexture2D(const Ref<TextAsset>& textureRawData, const Ref<QuenmarAnimation>& anim,
                                            engine::TextureFormat formart) {
  if (!textureRawData || !anim) return {};
  auto texture = std::make_shared<Texture2D>(kTextureName, anim->textureWidth, anim->textureHeight, formart, 1, true);
  // The texels hold matrix values, so filtering between neighbours would mix unrelated numbers.
  texture->filterMode = engine::FilterMode::Point;
  // The baked file must cover the whole texture; short data would be read past its end.
  if (anim->textureWidth <= 0 || anim->textureHeight <= 0 || !texture->LoadRawTextureData(textureRawData->Bytes())) {
    engine::Log::Error(support::lang::Format("QuenmarTextureMatrix: {0} bytes do not fill a {1}x{2} texture",
                                             static_cast<int64_t>(textureRawData->Bytes().size()), anim->textureWidth,
                                             anim->textureHeight));
    return {};
  }
  texture->Apply(false, true);
  return Ref<Texture2D>(std::move(texture));
}

// A clip of 2 s at 30 fps has last frame 59, so time 0.5 gives 29.5, cut to 29, and time 1 gives
// 59.
int32_t QuenmarUtil::NormalizeTimeToFrameIndex(const QuenmarClip* clip, float normalizedTime) {
  if (!clip) return 0;
  const float last = clip->length * static_cast<float>(clip->fps) - 1;
  // A NaN from corrupt content fails the comparison below and ends as frame 0.
  const float frame = engine::Mathf::Clamp01(normalizedTime) * last;
  // A clip shorter than one frame (or corrupt) gives frame 0, never a negative one.
  if (!(frame >= 1)) return 0;
  // This is the largest float below 2^31; converting anything larger to int32_t would be
  // undefined.
  if (frame >= 2147483520.0f) return 2147483520;
  return static_cast<int32_t>(frame);
}

// Divides by the last index, not the count: in a clip of 60 frames, frame 59 gives 1 and frame 80
// is clamped to the same.
float QuenmarUtil::FrameIndexToNormalizedTime(const QuenmarClip* clip, int32_t frameIndex) {
  if (!clip) return 0;
  const int32_t last = clip->FrameCount() - 1;
  // One frame (or none) has no span to divide.
  if (last <= 0) return 0;
  return static_cast<float>(engine::Mathf::Clamp(frameIndex, 0, last)) / static_cast<float>(last);
}

namespace {

// Depth first with a stack of its own: content decides the depth, so no recursion.
void AppendTree(const std::vector<QuenmarBone>& bones, int32_t root, std::vector<bool>& visited, std::string& out) {
  std::vector<std::pair<int32_t, int32_t>> pending{{root, 0}};  // bone, depth
  while (!pending.empty()) {
    const auto [index, depth] = pending.back();
    pending.pop_back();
    // A bone listed as a child more than once can be waiting twice, so it is checked again when
    // popped.
    if (visited[static_cast<std::size_t>(index)]) continue;
    visited[static_cast<std::size_t>(index)] = true;
    out.append(static_cast<std::size_t>(depth) * 4, ' ');
    out += bones[static_cast<std::size_t>(index)].name;
    out += '\n';
    const auto& children = bones[static_cast<std::size_t>(index)].childrenBonesIndices;
    // Pushed in reverse so that the first child is popped, and printed, first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (*it < 0 || static_cast<std::size_t>(*it) >= bones.size() || visited[static_cast<std::size_t>(*it)]) continue;
      pending.emplace_back(*it, depth + 1);
    }
  }
}

}  // namespace

// Starts from each bone whose parent index lies outside the list. Bones in a closed loop have no
// such start and are not printed.
std::string QuenmarUtil::BonesHierarchyTree(const QuenmarAnimation& animation) {
  const auto& bones = animation.bones;
  std::string out;
  std::vector<bool> visited(bones.size(), false);
  // Every bone is printed once at most.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int32_t parent = bones[i].parentBoneIndex;
    const bool root = parent < 0 || static_cast<std::size_t>(parent) >= bones.size();
    if (root && !visited[i]) AppendTree(bones, static_cast<int32_t>(i), visited, out);
  }
  return out;
}

// Climbs from the bone to its root, then joins the names from the root down, as in
// "Root/Spine/Head". The seen list ends the climb if the parents form a loop.
std::string QuenmarUtil::BoneHierarchyPath(const std::vector<QuenmarBone>& bones, int32_t boneIndex) {
  if (boneIndex < 0 || static_cast<std::size_t>(boneIndex) >= bones.size()) return {};
  std::vector<int32_t> chain;
  std::vector<bool> seen(bones.size(), false);
  for (int32_t i = boneIndex; i >= 0 && static_cast<std::size_t>(i) < bones.size() && !seen[static_cast<std::size_t>(i)];
       i = bones[static_cast<std::size_t>(i)].parentBoneIndex) {
    seen[static_cast<std::size_t>(i)] = true;
    chain.push_back(i);
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += bones[static_cast<std::size_t>(*it)].name;
  }
  return path;
}

std::string QuenmarUtil::MD5(std::string_view input) {
  std::string hex = BrimelFrame::ABFrame::MD5Manager::Md5(input);
  // The cast matters because toupper is undefined for negative char values.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}
