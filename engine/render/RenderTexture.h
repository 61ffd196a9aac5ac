#pragma once
// A texture that a camera renders into instead of the screen. Nothing is drawn; its size is what
// a camera aimed at it projects to, and what is done with it (binds, clears, draws, temporaries)
// goes to the world's RenderLog.
//
// Temporaries come from a pool of the world: a released temporary of the same size, depth and
// format is handed out again, as the engine does from frame to frame.

#include <cstdint>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// The engine's numbers of the formats a render texture can have.
enum class RenderTextureFormat : int32_t { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, ARGBFloat = 11 };

class RenderTexture;

// The colour or the depth part of a render texture; an empty texture is the screen's.
struct RenderBuffer {
  Ref<RenderTexture> texture;
  bool depth = false;
};

class RenderTexture final : public Texture {
 public:
  // A size below 1 texel raises ArgumentOutOfRangeError.
  static Ref<RenderTexture> Create(int32_t width, int32_t height, int32_t depthBits = 24,
                                   RenderTextureFormat format = RenderTextureFormat::Default);

  // A free temporary of this size, depth and format, or a new one. A size below 1 texel raises
  // ArgumentOutOfRangeError.
  static Ref<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBits = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
  // Hands a temporary back to the pool; anything else (empty, not a temporary, already back) is
  // ignored with an engine warning.
  static void ReleaseTemporary(const Ref<RenderTexture>& temporary);

  int32_t depth() const { return depthBits_; }
  RenderTextureFormat format() const { return format_; }
  bool isTemporary() const { return temporary_; }
  RenderBuffer colorBuffer() { return {Ref<RenderTexture>(this), false}; }
  RenderBuffer depthBuffer() { return {Ref<RenderTexture>(this), true}; }

  // Gives up its texels (recorded); the texture object itself stays usable, as in the engine.
  void Release();
  // False after Release until the next use as a target or a draw source.
  bool isCreated() const { return created_; }

  // The target that pixel reads and draws to "the current target" use; empty (or destroyed): the
  // screen. One per world.
  static Ref<RenderTexture> active();
  static void SetActive(Ref<RenderTexture> target);

 private:
  friend class Graphics;
  friend struct TemporaryPool;

  RenderTexture(int32_t width, int32_t height, int32_t depthBits, RenderTextureFormat format)
      : Texture("RenderTexture", width, height), depthBits_(depthBits), format_(format) {}

  int32_t depthBits_;
  RenderTextureFormat format_;
  bool temporary_ = false;
  bool pooled_ = false;  // a temporary handed back
  bool created_ = true;
};

}  // namespace engine
