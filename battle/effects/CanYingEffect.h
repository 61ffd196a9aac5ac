#pragma once
// An afterimage of baked mesh copies: while the trail is on and the character moves, each of its
// skinned meshes is baked once per `interval` into a pooled GhostItem copy that fades over
// `duration`. A copy carries its own copy of the renderer's material on the ghost shader (the
// character's material is never touched), and goes back to this effect's stack when its fade ends.
//
// Copies hold the effect through a handle that reads absent once the effect is gone: then a fading
// copy destroys itself at the end of its fade instead of coming back, and the effect's own end
// destroys the free copies, so none pile up under the shared parent. The ghost shader's cache
// reference is given back when the effect is destroyed.

#include <vector>

#include "battle/effects/GhostItem.h"
#include "engine/assets/Shader.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

class CanYingEffect : public engine::Behaviour {
 public:
  static constexpr const char* kGhostShaderPath = "Assets/Shader/NormalShaders/UnlitiWithShadows.shader";
  static constexpr const char* kCopyName = "CanYing";

  float duration = 0.3f;
  float interval = 0.2f;
  float m_startAlpha = 0.9f;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRender;
  engine::Ref<engine::Shader> ghostShader;
  std::vector<engine::Ref<GhostItem>> m_ghostItemStack;  // free copies, the last on top
  bool _shaderReady = false;
  float lastTime = 0;
  engine::Vector3 lastPos;
  bool m_showcanying = false;

  void ShowCanYing();
  void StopCanYing();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::tasks::Task<void> LoadGhostShader(engine::Ref<CanYingEffect> self);
  engine::Ref<GhostItem> TakeCopy(const engine::Ref<engine::SkinnedMeshRenderer>& renderer);
  // The copy's recycle callback: back onto the stack, or gone with the effect.
  static void Recycle(const engine::Ref<CanYingEffect>& effect, const engine::Ref<GhostItem>& item);

  bool holdsShader_ = false;
};
