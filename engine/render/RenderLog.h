#pragma once
// What the render stand-in was asked to do, in order: temporaries taken and given back, targets
// bound, clears and full-screen draws. Nothing is drawn; tests of image effects read this record.
// One per world; it keeps the newest few thousand commands.

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct RenderCommand {
  enum class Kind { GetTemporary, ReleaseTemporary, Release, SetTarget, Clear, Blit };
  Kind kind = Kind::Blit;
  // Blit: what is drawn.
  Ref<Texture> source;
  // Blit: where to (empty: the screen); SetTarget: the colour target; the texture of the others.
  Ref<RenderTexture> target;
  // SetTarget: the texture whose depth buffer is bound (empty: the screen's).
  Ref<RenderTexture> depthTarget;
  // Blit: the material drawn through, empty for a plain copy; its pass (-1: all passes).
  Ref<Material> material;
  int32_t pass = -1;
  // Clear.
  bool clearDepth = false;
  bool clearColor = false;
  Color color;
};

class RenderLog {
 public:
  // The living world's (or, without a world, one of its own).
  static RenderLog& Get();

  const std::vector<RenderCommand>& commands() const { return commands_; }
  // Binds, clears and draws only: the commands that touch pixels.
  std::vector<RenderCommand> Draws() const;
  void Clear() { commands_.clear(); }

  int32_t temporariesTaken() const { return taken_; }
  int32_t temporariesReleased() const { return released_; }
  int32_t liveTemporaries() const { return taken_ - released_; }

  void Add(RenderCommand command);

 private:
  std::vector<RenderCommand> commands_;
  int32_t taken_ = 0;
  int32_t released_ = 0;
};

}  // namespace engine
