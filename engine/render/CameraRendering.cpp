/*
 * Walks the registered cameras in the world's render phase and calls the components on each
 * camera's object. RenderAll sorts a copy of the camera list and passes each enabled camera to
 * Render, which sends the after-render message and then threads an image through the effects.
 * Callbacks may destroy components or cameras along the way, so references are tested again just
 * before use.
 */
#include "engine/render/CameraRendering.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PerWorld.h"
#include "engine/core/PhaseHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMessages.h"
#include "engine/render/RenderTexture.h"
#include "support/lang/ExceptionText.h"

namespace engine {
namespace {

// The enabled behaviours of the object that take the message, in component order.
template <class Message>
std::vector<std::pair<Ref<Behaviour>, Message*>> Receivers(SceneObject& object) {
  // The raw message pointer is usable only while its behaviour lives, so it travels with the Ref
  // that Render tests before the call.
  std::vector<std::pair<Ref<Behaviour>, Message*>> receivers;
  for (Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
    if (auto* message = dynamic_cast<Message*>(behaviour.Get()); message && behaviour->isActiveAndEnabled()) {
      receivers.emplace_back(behaviour, message);
    }
  }
  return receivers;
}

template <class Call>
void Guarded(const Object* context, Call&& call) {
  try {
    call();
  } catch (...) {
    Log::Error(support::lang::ExceptionText(std::current_exception(), "unknown exception in a render callback"),
               context);
  }
}

}  // namespace

CameraRendering& CameraRendering::Get() { return PerWorld<CameraRendering>::Get(); }

void CameraRendering::AttachTo(const RunningWorld& world, const std::shared_ptr<CameraRendering>& rendering) {
  world.hooks().Add(FramePhase::Render, [rendering] { rendering->RenderAll(); });
}

void CameraRendering::Add(Camera& camera) {
  Ref<Camera> handle(&camera);
  if (std::find(cameras_.begin(), cameras_.end(), handle) == cameras_.end()) cameras_.push_back(std::move(handle));
}

void CameraRendering::Remove(Camera& camera) {
  std::erase(cameras_, Ref<Camera>(&camera));
}

void CameraRendering::RenderAll() {
  // Dead references go first, since the comparison below dereferences each entry.
  std::erase_if(cameras_, [](const Ref<Camera>& camera) { return !camera; });
  // Walking a sorted copy keeps cameras_ in the order of addition, which the stable sort preserves
  // among equal depths, and lets callbacks add or remove cameras during the pass.
  std::vector<Ref<Camera>> order = cameras_;
  std::stable_sort(order.begin(), order.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  for (const Ref<Camera>& camera : order) {
    if (camera && camera->isActiveAndEnabled()) Render(*camera);
  }
}

void CameraRendering::Render(Camera& camera) {
  const Ref<Camera> alive(&camera);
  for (auto& [behaviour, message] : Receivers<PostRenderMessage>(*camera.sceneObject())) {
    if (behaviour) Guarded(behaviour.Get(), [message] { message->OnPostRender(); });
  }
  // An after-render callback may have destroyed the camera, which the code below still reads.
  if (!alive) return;
  const auto effects = Receivers<ImageEffect>(*camera.sceneObject());
  if (effects.empty()) return;
  const int32_t width = std::max(camera.pixelWidth(), 1);
  const int32_t height = std::max(camera.pixelHeight(), 1);
  const Ref<RenderTexture> target = camera.targetTexture;
  Ref<RenderTexture> source = RenderTexture::GetTemporary(width, height, 24);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    Ref<RenderTexture> destination = last ? target : RenderTexture::GetTemporary(width, height, 0);
    const auto& [behaviour, effect] = effects[i];
    if (behaviour) Guarded(behaviour.Get(), [&, effect] { effect->OnRenderImage(source, destination); });
    // With two effects, the first draws temporary A into B and A is released; the second draws B
    // into the target and B is released. The target itself is never released here, because the
    // loop ends.
    RenderTexture::ReleaseTemporary(source);
    source = std::move(destination);
  }
}

}  // namespace engine
