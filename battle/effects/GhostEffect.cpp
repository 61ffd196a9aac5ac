/*
 * Feeds a trail of past positions to the afterimage shader. Start prepares the materials,
 * ShowCanying fills the trail, and Update then samples the position every few frames and sends the
 * stored ones as offsets from where the character is now.
 */
#include "battle/effects/GhostEffect.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/math/Vector4.h"

using engine::Ref;
using engine::SkinnedMeshRenderer;
using engine::Vector3;

const std::vector<Ref<SkinnedMeshRenderer>>& GhostEffect::CurMeshs() {
  // A flag rather than a test for an empty list, so an object without renderers is not searched
  // again. Renderers added later are not picked up.
  if (!collected_) {
    curMeshs_ = GetComponentsInChildren<SkinnedMeshRenderer>();
    collected_ = true;
  }
  return curMeshs_;
}

void GhostEffect::Start() {
  mats.clear();
  for (const Ref<SkinnedMeshRenderer>& renderer : CurMeshs()) {
    if (!renderer) continue;
    Ref<engine::Material> own = renderer->material();
    if (!own) continue;
    if (curShader) own->SetShader(*curShader);
    own->SetRenderQueue(kTransparentQueue);
    own->SetFloat("_Alpha", m_Alpha);
    mats.push_back(std::move(own));
  }
  m_frameCount = m_FrameRange;
}

void GhostEffect::ShowCanying() {
  sceneObject()->SetActive(true);
  offsets.clear();
  m_frameCount = 0;
  const Vector3 position = transform()->position();
  // Every slot starts at the present position, so all offsets begin at zero and the trail opens up
  // as the character moves.
  for (int32_t i = 0; i < m_CanYinCount; ++i) offsets.push_back(position);
  WriteOffsets();
  m_show = true;
  SetRenderersEnabled(true);
}

void GhostEffect::HideCanying() {
  sceneObject()->SetActive(false);
  m_show = false;
  SetRenderersEnabled(false);
  offsets.clear();
}

void GhostEffect::SetMainTexture(const Ref<engine::Texture>& tex) {
  for (const Ref<SkinnedMeshRenderer>& renderer : CurMeshs()) {
    if (!renderer) continue;
    if (Ref<engine::Material> own = renderer->material()) own->SetMainTexture(tex);
  }
}

void GhostEffect::Update() {
  if (!m_show) return;
  const int32_t before = m_frameCount;
  // A template may hold any count; the step never wraps around.
  if (before > std::numeric_limits<int32_t>::min()) m_frameCount = before - 1;
  // With m_FrameRange 2 the counter goes 2, 1 and then writes, so every second frame; 1 or less
  // writes on every frame.
  if (before > 1) return;
  // Written before the new sample is stored, otherwise the newest offset would be zero each time.
  WriteOffsets();
  // Adding before removing keeps the trail's length and makes the erase valid even when the trail
  // is empty.
  offsets.push_back(transform()->position());
  offsets.erase(offsets.begin());
  m_frameCount = m_FrameRange;
}

void GhostEffect::SetRenderersEnabled(bool enabled) {
  for (const Ref<SkinnedMeshRenderer>& renderer : CurMeshs()) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

void GhostEffect::WriteOffsets() {
  const Vector3 current = transform()->position();
  const int32_t written = std::min(m_CanYinCount, kShaderOffsets);
  const auto stored = static_cast<int32_t>(offsets.size());
  for (const Ref<engine::Material>& material : mats) {
    if (!material) continue;
    for (int32_t k = 1; k <= written; ++k) {
      // The count may have changed since the trail was filled: a slot that is not there is skipped.
      const int32_t slot = m_CanYinCount - k;
      if (slot < 0 || slot >= stored) continue;
      const Vector3 offset = offsets[static_cast<size_t>(slot)] - current;
      material->SetVector("_Offset" + std::to_string(k - 1), engine::Vector4(offset.x, offset.y, offset.z, 0));
    }
  }
}
