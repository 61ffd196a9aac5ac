#pragma once
// What the render pass tells the components on a camera's object, in component order, while they
// are enabled: after the camera rendered, then the rendered image to process (source into
// destination; an empty destination is the screen). A component takes a message by deriving from
// its class.

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class PostRenderMessage {
 public:
  virtual ~PostRenderMessage() = default;
  virtual void OnPostRender() = 0;
};

class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

}  // namespace engine
