#pragma once
// An afterimage drawn by the shader: the character's skinned meshes get their own material copies
// on the afterimage shader, and every m_FrameRange frames up to six trailing positions reach them as
// "_Offset0".."_Offset5" (the newest stored position first, relative to the current one). No extra
// meshes are made.

#include <cstdint>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"

class GhostEffect : public engine::Behaviour {
 public:
  static constexpr int32_t kShaderOffsets = 6;
  static constexpr int32_t kTransparentQueue = 3000;

  std::vector<engine::Ref<engine::Material>> mats;
  std::vector<engine::Vector3> offsets;  // oldest first
  engine::Ref<engine::Shader> curShader;
  float m_Alpha = 0.5f;
  int32_t m_CanYinCount = 4;
  int32_t m_FrameRange = 2;
  int32_t m_frameCount = 1;
  bool m_show = false;

  // The skinned renderers of the object and its active children, collected on first use.
  const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& CurMeshs();

  void ShowCanying();
  void HideCanying();
  void SetMainTexture(const engine::Ref<engine::Texture>& tex);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetRenderersEnabled(bool enabled);
  void WriteOffsets();

  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> curMeshs_;
  bool collected_ = false;
};
