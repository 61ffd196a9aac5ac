/*
 * Turns draw, bind and clear calls into RenderCommand entries in the RenderLog. The active
 * RenderTexture is the state the calls share: SetRenderTarget and the Blit overloads with a
 * destination set it, while the Blit without one and Clear read it as their target, so the order
 * of calls decides where they land.
 */
#include "engine/render/Graphics.h"

#include <utility>

#include "engine/render/RenderLog.h"

namespace engine {
namespace {

RenderCommand Command(RenderCommand::Kind kind, Ref<RenderTexture> target) {
  RenderCommand command;
  command.kind = kind;
  command.target = std::move(target);
  return command;
}

}  // namespace

// Only a RenderTexture takes the created_ mark; for other textures and an empty reference the cast
// gives null and nothing happens.
void Graphics::MarkUsed(const Ref<Texture>& texture) {
  if (auto* render = dynamic_cast<RenderTexture*>(texture.Get())) render->created_ = true;
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
  Blit(source, destination, Ref<Material>(), -1);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int32_t pass) {
  // Must come first, since the overload called next takes its target from the active texture. The
  // destination stays active afterwards.
  RenderTexture::SetActive(destination);
  Blit(source, material, pass);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<Material>& material, int32_t pass) {
  RenderCommand command = Command(RenderCommand::Kind::Blit, RenderTexture::active());
  MarkUsed(source);
  MarkUsed(command.target);
  command.source = source;
  command.material = material;
  command.pass = pass;
  RenderLog::Get().Add(std::move(command));
}

void Graphics::SetRenderTarget(const Ref<RenderTexture>& target) {
  MarkUsed(target);
  RenderTexture::SetActive(target);
  RenderCommand command = Command(RenderCommand::Kind::SetTarget, target);
  command.depthTarget = target;
  RenderLog::Get().Add(std::move(command));
}

void Graphics::SetRenderTarget(const RenderBuffer& colorBuffer, const RenderBuffer& depthBuffer) {
  MarkUsed(colorBuffer.texture);
  RenderTexture::SetActive(colorBuffer.texture);
  RenderCommand command = Command(RenderCommand::Kind::SetTarget, colorBuffer.texture);
  command.depthTarget = depthBuffer.texture;
  RenderLog::Get().Add(std::move(command));
}

void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float /*depth*/) {
  // The target is whatever is active at the call; the depth value does not enter the record.
  RenderCommand command = Command(RenderCommand::Kind::Clear, RenderTexture::active());
  command.clearDepth = clearDepth;
  command.clearColor = clearColor;
  command.color = backgroundColor;
  RenderLog::Get().Add(std::move(command));
}

}  // namespace engine
