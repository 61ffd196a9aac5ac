/*
 * Leaves fading copies of a moving character behind it. Start loads the ghost shader
 * asynchronously, and Update makes no copies until that load has ended. While the trail is on,
 * Update takes a copy per skinned mesh from the free stack or builds one, bakes the current pose
 * into it and starts its fade. The copy's recycle callback later returns it to the stack, which
 * OnDestroy empties.
 */
#include "battle/effects/CanYingEffect.h"

#include <memory>
#include <utility>

#include "assets/abframe/ResourceManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using BrimelFrame::ABFrame::ResourceManager;
using engine::Ref;
using engine::SkinnedMeshRenderer;

void CanYingEffect::Start() { LoadGhostShader(Ref<CanYingEffect>(this)).Forget(); }

// Static with a handle as parameter because the object may be destroyed during the wait; the
// handle lives in the coroutine and can be tested afterwards, where `this` could not.
engine::tasks::Task<void> CanYingEffect::LoadGhostShader(Ref<CanYingEffect> self) {
  self->_shaderReady = false;
  self->meshRender = self->GetComponentsInChildren<SkinnedMeshRenderer>();
  Ref<engine::Shader> shader = co_await ResourceManager::Instance()->LoadResource<engine::Shader>(kGhostShaderPath);
  if (!self) {
    // The effect went while the shader loaded: its reference goes back at once.
    if (shader) ResourceManager::Instance()->ReleaseResource(std::string(kGhostShaderPath));
    co_return;
  }
  self->ghostShader = shader;
  // Records whether a cache reference is owed, so OnDestroy gives back exactly what was loaded. A
  // failed load still sets _shaderReady, and copies then keep the source material's shader.
  self->holdsShader_ = static_cast<bool>(shader);
  self->_shaderReady = true;
}

void CanYingEffect::ShowCanYing() {
  // Starting the clock here means the first copy appears no sooner than one interval after the
  // trail is switched on.
  lastTime = engine::Time::time();
  m_showcanying = true;
}

void CanYingEffect::StopCanYing() { m_showcanying = false; }

void CanYingEffect::Update() {
  if (!m_showcanying || !_shaderReady) return;
  const engine::Vector3 position = transform()->position();
  if (position == lastPos) return;
  // Stored before the interval test, so a move made too early is used up: with an interval of 0.2,
  // a step at 0.1 followed by standing still leaves no copy.
  lastPos = position;
  const float now = engine::Time::time();
  if (now - lastTime < interval) return;
  lastTime = now;
  for (const Ref<SkinnedMeshRenderer>& renderer : meshRender) {
    if (!renderer) continue;
    Ref<GhostItem> item = TakeCopy(renderer);
    if (!item) continue;
    renderer->BakeMesh(item->mMesh());
    item->StartEffect(duration, m_startAlpha, renderer->transform()->position(), renderer->transform()->rotation());
  }
}

Ref<GhostItem> CanYingEffect::TakeCopy(const Ref<SkinnedMeshRenderer>& renderer) {
  while (!m_ghostItemStack.empty()) {
    Ref<GhostItem> free = std::move(m_ghostItemStack.back());
    m_ghostItemStack.pop_back();
    if (free) return free;  // a copy destroyed from outside is dropped
  }
  Ref<engine::SceneObject> object = engine::SceneObject::Create(kCopyName);
  Ref<GhostItem> item = object->GetOrAddComponent<GhostItem>();
  // Must come before the lines below, as it creates the meshRenderer they set up.
  item->AddMeshCompontent();
  item->meshRenderer->receiveShadows = false;
  item->meshRenderer->shadowCastingMode = engine::ShadowCastingMode::Off;
  // A copy of its own: the ghost shader and the fade must never reach the character's material.
  if (Ref<engine::Material> source = renderer->material()) {
    auto copy = std::make_shared<engine::Material>(*source);
    if (ghostShader) copy->SetShader(*ghostShader);
    item->meshRenderer->SetMaterial(Ref<engine::Material>(std::move(copy)));
  }
  const Ref<CanYingEffect> self(this);
  item->AddOnRecycle(GhostItem::OnRecycle(this, [self](const Ref<GhostItem>& done) { Recycle(self, done); }));
  return item;
}

void CanYingEffect::Recycle(const Ref<CanYingEffect>& effect, const Ref<GhostItem>& item) {
  // An effect that is being destroyed must not take copies back, since its stack may already have
  // been emptied and nothing would destroy them.
  if (effect && !effect->IsDestroying()) {
    effect->m_ghostItemStack.push_back(item);
  } else if (item) {
    engine::Object::Destroy(item->sceneObject());
  }
}

void CanYingEffect::OnDestroy() {
  for (const Ref<GhostItem>& free : m_ghostItemStack) {
    if (free) engine::Object::Destroy(free->sceneObject());
  }
  m_ghostItemStack.clear();
  if (holdsShader_) {
    holdsShader_ = false;
    ghostShader = {};
    ResourceManager::Instance()->ReleaseResource(std::string(kGhostShaderPath));
  }
}
