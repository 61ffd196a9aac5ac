/*
 * Draws outlines by repeating a mesh in the effect colour at offsets beneath it. ModifyMesh pulls
 * the triangle stream into a pooled list, lets the virtual ModifyVertices extend it and writes it
 * back; the subclasses differ in the offsets they feed to AddCopy. They must take n before the
 * first copy and number the copies without gaps, since each run begins where the last one left the
 * original vertices. The setters mark the graphic dirty so that the mesh is built again.
 */
#include "ui/effects/ModifiedShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "framework/pool/ListPool.h"

using engine::UIVertex;
using engine::Vector2;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

void MarkDirty(const engine::Shadow& effect) {
  if (const auto target = effect.graphic()) target->SetVerticesDirty();
}

}  // namespace

void ModifiedShadow::ModifyMesh(engine::VertexHelper& mesh) {
  if (!IsActive()) return;
  std::shared_ptr<std::vector<UIVertex>> verts = ListPool<UIVertex>::Get();
  mesh.GetUIVertexStream(*verts);
  ModifyVertices(*verts);
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(*verts);
  ListPool<UIVertex>::Release(std::move(verts));
}

void ModifiedShadow::ModifyVertices(std::vector<UIVertex>&) {}

void ModifiedShadow::Reserve(std::vector<UIVertex>& verts, size_t copies) { verts.reserve(verts.size() * (copies + 1)); }

void ModifiedShadow::AddCopy(std::vector<UIVertex>& verts, size_t copy, size_t n, Vector2 offset) const {
  // With n = 6, copy 0 works on vertices 0 to 5 and copy 1 on 6 to 11.
  ApplyShadow(verts, engine::Color32::FromColor(effectColor()), copy * n, (copy + 1) * n, offset.x, offset.y);
}

void Outline8::ModifyVertices(std::vector<UIVertex>& verts) {
  if (!IsActive()) return;
  const size_t n = verts.size();
  Reserve(verts, 8);
  const Vector2 distance = effectDistance();
  size_t copy = 0;
  for (int32_t x = -1; x <= 1; ++x) {
    for (int32_t y = -1; y <= 1; ++y) {
      // An offset of zero would hide a copy exactly under the text; skipping it leaves the 8
      // copies reserved above.
      if (x == 0 && y == 0) continue;
      AddCopy(verts, copy++, n, {distance.x * static_cast<float>(x), distance.y * static_cast<float>(y)});
    }
  }
}

void BoxOutline::SetHalfSampleCountX(int32_t value) {
  m_halfSampleCountX = std::clamp(value, 1, maxHalfSampleCount);
  MarkDirty(*this);
}

void BoxOutline::SetHalfSampleCountY(int32_t value) {
  m_halfSampleCountY = std::clamp(value, 1, maxHalfSampleCount);
  MarkDirty(*this);
}

void BoxOutline::ModifyVertices(std::vector<UIVertex>& verts) {
  if (!IsActive()) return;
  const size_t n = verts.size();
  const int32_t X = m_halfSampleCountX;
  const int32_t Y = m_halfSampleCountY;
  // X = Y = 1 gives 3 x 3 - 1 = 8 copies, and the setters' maximum of 20 gives 41 x 41 - 1 = 1680.
  Reserve(verts, static_cast<size_t>((2 * X + 1) * (2 * Y + 1) - 1));
  const Vector2 distance = effectDistance();
  // A distance of 4 with X = 2 steps by 2, so the offsets run -4, -2, 0, 2, 4.
  const float stepX = distance.x / static_cast<float>(X);
  const float stepY = distance.y / static_cast<float>(Y);
  size_t copy = 0;
  for (int32_t x = -X; x <= X; ++x) {
    for (int32_t y = -Y; y <= Y; ++y) {
      if (x == 0 && y == 0) continue;
      AddCopy(verts, copy++, n, {stepX * static_cast<float>(x), stepY * static_cast<float>(y)});
    }
  }
}

void CircleOutline::SetCircleCount(int32_t value) {
  m_circleCount = std::max(value, 1);
  MarkDirty(*this);
}

void CircleOutline::SetFirstSample(int32_t value) {
  m_firstSample = std::max(value, 2);
  MarkDirty(*this);
}

void CircleOutline::SetSampleIncrement(int32_t value) {
  m_sampleIncrement = std::max(value, 1);
  MarkDirty(*this);
}

void CircleOutline::Awake() {
  m_effectDistance = effectDistance();
  CheckLimits();
}

void CircleOutline::OnEnable() {
  ModifiedShadow::OnEnable();
  CheckLimits();
}

bool CircleOutline::CheckLimits() {
  if (mlimitCount <= 0) {
    // Switches only on a real change, since OnEnable itself calls this method.
    if (enabled()) SetEnabled(false);
    m_circleCount = 1;
    m_firstSample = 2;
    m_sampleIncrement = 1;
    return false;
  }
  if (!enabled()) SetEnabled(true);
  const int32_t limit = mlimitCount;
  // Capped first, then only negatives raised: a limit below a minimum wins over it.
  m_circleCount = std::min(m_circleCount, limit);
  m_firstSample = std::min(m_firstSample, limit);
  m_sampleIncrement = std::min(m_sampleIncrement, limit);
  Vector2 distance = effectDistance();
  const auto bound = static_cast<float>(limit);
  // One side over the limit sets both: (8, 3) with a limit of 5 becomes (5, 5).
  if (distance.x > bound || distance.y > bound) distance = {bound, bound};
  if (m_circleCount < 0) m_circleCount = 1;
  if (m_firstSample < 0) m_firstSample = 2;
  if (m_sampleIncrement < 0) m_sampleIncrement = 1;
  distance.x = std::max(distance.x, 0.0f);
  distance.y = std::max(distance.y, 0.0f);
  if (!(distance == effectDistance())) SetEffectDistance(distance);
  return true;
}

void CircleOutline::ModifyVertices(std::vector<UIVertex>& verts) {
  if (!IsActive() || !enabled()) return;
  const size_t n = verts.size();
  const int32_t circles = m_circleCount;
  size_t copies = 0;
  // The defaults of 2 circles, 2 first samples and an increment of 2 give 2 + 4 = 6 copies. Rings
  // with a negative count add nothing, matching the skip in the loop below.
  for (int32_t c = 1; c <= circles; ++c) copies += static_cast<size_t>(std::max(m_firstSample + (c - 1) * m_sampleIncrement, 0));
  Reserve(verts, copies);
  const Vector2 distance = effectDistance();
  size_t copy = 0;
  for (int32_t c = 1; c <= circles; ++c) {
    const int32_t samples = m_firstSample + (c - 1) * m_sampleIncrement;
    if (samples <= 0) continue;
    const float step = kTwoPi / static_cast<float>(samples);
    // Ring 1 with 2 samples starts at a quarter turn, putting its copies above and below; ring 2
    // with 4 samples starts at angle 0.
    float angle = static_cast<float>(c % 2) * step * 0.5f;
    const float radiusX = distance.x / static_cast<float>(circles) * static_cast<float>(c);
    const float radiusY = distance.y / static_cast<float>(circles) * static_cast<float>(c);
    for (int32_t s = 0; s < samples; ++s) {
      AddCopy(verts, copy++, n, {radiusX * std::cos(angle), radiusY * std::sin(angle)});
      angle += step;
    }
  }
}
