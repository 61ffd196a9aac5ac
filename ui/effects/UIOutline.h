#pragma once
// An outline drawn by a shader instead of extra copies of the glyphs. Before the graphic is drawn
// every triangle grows by the outline width and its texture coordinates move outward with it; the
// triangle's unmoved texture rectangle goes into texture coordinates 1 (min) and 2 (max), so the
// shader samples the glyph's neighbourhood without bleeding into other glyphs of the atlas. The
// material carries colour, width (scaled to the screen width), the width multiple and the queue.
//
// The "UpdateResolution" registration is undone when the component is destroyed, so the bus never
// calls a dead outline.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"
#include "framework/MsgHandler.h"

namespace BrimelFrame {

class UIOutline : public engine::BaseMeshEffect {
 public:
  static constexpr const char* kUpdateResolution = "UpdateResolution";
  static constexpr float kReferenceScreenWidth = 1080;

  engine::Color mOutlineColor = engine::Color::White();
  int32_t OutlineWidth = 2;
  float OutlineWidthMutiple = 1;
  int32_t RenderQueneOrder = 3000;
  // Keep the graphic's own material instead of making one of the outline shader.
  bool MUseSingleMat = false;
  // The graphic sits inside a mask: draw on the mask material's queue.
  bool InMask = false;

  engine::Color OutlineColor() const { return mOutlineColor; }
  void SetOutLineColor(engine::Color color);
  void SetOutLineWidth(int32_t width);
  void SetMutipleOutLineWidth(float multiple);
  void SetRenderQuene(int32_t queue);
  float GetMutipleLineWidth() const { return OutlineWidthMutiple; }

  void ModifyMesh(engine::VertexHelper& mesh) override;
  // Grows the triangles of a triangle stream in place.
  void ProcessVertices(std::vector<engine::UIVertex>& stream) const;

  // The shared mask material, loaded by the first outline in a mask.
  // The shared mask material of the living world (each world loads its own).
  static engine::Ref<engine::Material>& MaskMaterial();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Stores a different value and refreshes; an equal one changes nothing.
  template <class T>
  void Change(T& field, T value);
  engine::tasks::Task<void> Refresh();
  void OnUpdateResolution(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&);
  // A new material of the outline shader on the graphic; false (logged) when the shader is missing.
  bool GiveOutlineMaterial(bool quietly);
  void WriteMaterialProperties(engine::Material& material) const;
  void ProcessTriangle(std::vector<engine::UIVertex>& stream, size_t first) const;

  std::string _shaderName = "Brimel/UIOutline";
  std::string _maskMatPath = "Assets/Shader/UIShader/UI_CustomUI_behindEffect.mat";
  float _mutiple = 1;
  engine::Color _realColor{0, 0, 0, 0};
  int32_t _realWidth = 0;
  float _mutipleWidth = 0;
  int32_t _readQuene = 3000;
  bool registered_ = false;
  MsgHandler resolutionHandler_;

  // One work list for every outline, so the mesh pass allocates nothing once it has grown.
  static std::vector<engine::UIVertex> m_VetexList;
};

}  // namespace BrimelFrame
