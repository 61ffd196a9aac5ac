/*
 * Creates render textures, recycles temporaries through a per-world free list and reports each
 * hand-out, hand-back and release to the world's RenderLog. GetTemporary takes a matching texture
 * off the list or creates one, and ReleaseTemporary puts it back. Two flags guard this cycle:
 * temporary_ is set once and kept, while pooled_ is true only while the texture waits on the list.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerWorld.h"
#include "engine/render/RenderLog.h"
#include "support/lang/Exceptions.h"

namespace engine {
namespace {

struct ActiveTarget {
  Ref<RenderTexture> target;
};

void CheckSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1) throw support::lang::ArgumentOutOfRangeError("a render texture is at least 1 x 1 texels");
}

void Record(RenderCommand::Kind kind, Ref<RenderTexture> texture) {
  RenderCommand command;
  command.kind = kind;
  command.target = std::move(texture);
  RenderLog::Get().Add(std::move(command));
}

}  // namespace

// The world's temporaries handed back, waiting to be handed out again.
struct TemporaryPool {
  std::vector<Ref<RenderTexture>> free;
};

Ref<RenderTexture> RenderTexture::active() { return PerWorld<ActiveTarget>::Get().target; }
void RenderTexture::SetActive(Ref<RenderTexture> target) { PerWorld<ActiveTarget>::Get().target = std::move(target); }

Ref<RenderTexture> RenderTexture::Create(int32_t width, int32_t height, int32_t depthBits, RenderTextureFormat format) {
  CheckSize(width, height);
  // The constructor is private, so std::make_shared could not reach it.
  return Ref<RenderTexture>(std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits, format)));
}

Ref<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBits,
                                               RenderTextureFormat format) {
  CheckSize(width, height);
  std::vector<Ref<RenderTexture>>& free = PerWorld<TemporaryPool>::Get().free;
  // Textures destroyed while they waited are dropped first, because the search below dereferences
  // each entry.
  std::erase_if(free, [](const Ref<RenderTexture>& texture) { return !texture; });
  // All four values must be equal: a free 256 x 256 texture with depth 24 does not serve a request
  // for 256 x 256 with depth 0.
  const auto match = std::find_if(free.begin(), free.end(), [&](const Ref<RenderTexture>& texture) {
    return texture->Width() == width && texture->Height() == height && texture->depth() == depthBits &&
           texture->format() == format;
  });
  Ref<RenderTexture> temporary;
  if (match != free.end()) {
    temporary = *match;
    free.erase(match);
  } else {
    temporary = Create(width, height, depthBits, format);
    temporary->temporary_ = true;
  }
  temporary->pooled_ = false;
  // A recycled texture may have had Release called on it, which left created_ false.
  temporary->created_ = true;
  Record(RenderCommand::Kind::GetTemporary, temporary);
  return temporary;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& temporary) {
  RenderTexture* texture = temporary.Get();
  // The pooled_ test keeps a double release from listing one texture twice, which would let two
  // callers hold it at once.
  if (!texture || !texture->temporary_ || texture->pooled_) {
    Log::Warning("RenderTexture.ReleaseTemporary: not a temporary in use");
    return;
  }
  texture->pooled_ = true;
  PerWorld<TemporaryPool>::Get().free.push_back(temporary);
  Record(RenderCommand::Kind::ReleaseTemporary, temporary);
}

void RenderTexture::Release() {
  created_ = false;
  Record(RenderCommand::Kind::Release, Ref<RenderTexture>(this));
}

}  // namespace engine
