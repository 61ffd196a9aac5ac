#pragma once
// Helpers of the crowd animation: the baked matrix texture, frame and normalised-time conversions,
// bone trees and paths, and the MD5 text the baking tool names things by.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/crowd/QuenmarAnimation.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureFormat.h"
#include "engine/core/Ref.h"

class QuenmarUtil {
 public:
  static constexpr const char* kTextureName = "QuenmarTextureMatrix";

  // The matrix texture of the animation's size in the format, linear, point-filtered, holding the
  // raw bytes unchanged and made non-readable. Empty without bytes or animation; empty with an
  // engine error when the bytes are shorter than the texture.
  static engine::Ref<engine::Texture2D> CreateTexture2D(const engine::Ref<engine::TextAsset>& textureRawData,
                                                        const engine::Ref<QuenmarAnimation>& anim,
                                                        engine::TextureFormat formart);

  // truncate(clamp01(t) x (length x fps - 1)), at least 0; 0 without a clip.
  static int32_t NormalizeTimeToFrameIndex(const QuenmarClip* clip, float normalizedTime);
  // clamp(f, 0, L) / L with L = truncate(length x fps) - 1; 0 without a clip or when L <= 0.
  static float FrameIndexToNormalizedTime(const QuenmarClip* clip, int32_t frameIndex);

  // Bone names one per line from each root, four spaces deeper per level. Children indices that
  // are out of range or already visited are skipped, so a cyclic or broken hierarchy ends.
  static std::string BonesHierarchyTree(const QuenmarAnimation& animation);
  // The names from the root down to the bone, joined with "/"; empty for an index out of range.
  // The walk up stops at a bad or repeated parent index.
  static std::string BoneHierarchyPath(const std::vector<QuenmarBone>& bones, int32_t boneIndex);

  // The MD5 of the UTF-8 bytes, upper-case hexadecimal.
  static std::string MD5(std::string_view input);
};
