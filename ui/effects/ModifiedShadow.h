#pragma once
// The toolkit's shadow with its copies made by ModifyVertices, on a pooled vertex list: each copy
// is one run of the shadow routine over the vertices of the mesh as it came in, the runs following
// one another (0, n, 2n, ...), so the original mesh always ends last and draws on top.
// Outline8, BoxOutline and CircleOutline place their copies around the text.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIVertex.h"

class ModifiedShadow : public engine::Shadow {
 public:
  void ModifyMesh(engine::VertexHelper& mesh) override;
  // By default no copies at all.
  virtual void ModifyVertices(std::vector<engine::UIVertex>& verts);

 protected:
  // Raises the capacity to the count the copies will make.
  static void Reserve(std::vector<engine::UIVertex>& verts, size_t copies);
  // The copy-th run of the shadow routine (counted from 0) over the n vertices of the mesh.
  void AddCopy(std::vector<engine::UIVertex>& verts, size_t copy, size_t n, engine::Vector2 offset) const;
};

// Eight copies, one a step towards each direction.
class Outline8 : public ModifiedShadow {
 public:
  void ModifyVertices(std::vector<engine::UIVertex>& verts) override;
};

// A box of (2X + 1) x (2Y + 1) - 1 copies spread evenly out to the effect distance.
class BoxOutline : public ModifiedShadow {
 public:
  static constexpr int32_t maxHalfSampleCount = 20;

  int32_t halfSampleCountX() const { return m_halfSampleCountX; }
  void SetHalfSampleCountX(int32_t value);
  int32_t halfSampleCountY() const { return m_halfSampleCountY; }
  void SetHalfSampleCountY(int32_t value);

  void ModifyVertices(std::vector<engine::UIVertex>& verts) override;

 private:
  friend struct EffectFields;

  int32_t m_halfSampleCountX = 1;
  int32_t m_halfSampleCountY = 1;
};

// Rings of copies: ring c of C lies at c / C of the effect distance with m_firstSample +
// (c - 1) x m_sampleIncrement samples, odd rings turned by half a step. It draws only with a
// positive mlimitCount, which also caps its counts and distance.
class CircleOutline : public ModifiedShadow {
 public:
  int32_t circleCount() const { return m_circleCount; }
  void SetCircleCount(int32_t value);
  int32_t firstSample() const { return m_firstSample; }
  void SetFirstSample(int32_t value);
  int32_t sampleIncrement() const { return m_sampleIncrement; }
  void SetSampleIncrement(int32_t value);

  int32_t mlimitCount = 0;
  engine::Vector2 m_effectDistance;

  void ModifyVertices(std::vector<engine::UIVertex>& verts) override;
  // Enables the component exactly when mlimitCount > 0 and holds the settings to the limit; false
  // (and the minimum counts) without a limit.
  bool CheckLimits();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  friend struct EffectFields;

  int32_t m_circleCount = 2;
  int32_t m_firstSample = 2;
  int32_t m_sampleIncrement = 2;
};
