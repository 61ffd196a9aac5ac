#pragma once
// Base of everything a canvas draws: a colour, a material, whether ray casts hit it, and a mesh
// built by the overridable populate hook. Changing what the mesh shows marks the graphic dirty; a
// dirty graphic (or one whose rect changed) rebuilds in the frame's render phase, or at once with
// Rebuild: populate, then each active mesh effect on the object in component order. Nothing is
// rasterised; the mesh is kept for tests and effects to read.
//
// A graphic that draws nothing (its populate hook clears the mesh) is still hit by ray casts: the
// ray cast looks at the rect, not the mesh.

#include <cstdint>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  // The material set, or null for the canvas's default one.
  const Ref<Material>& material() const { return material_; }
  void SetMaterial(Ref<Material> material);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Empty when the object's transform is a plain one.
  Ref<RectTransform> rectTransform() const;
  // The nearest enabled canvas on this object or above it; empty when there is none.
  Ref<Canvas> canvas() const;

  void SetVerticesDirty();
  void SetMaterialDirty() { ++materialChanges_; }
  void SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
  }
  bool NeedsRebuild() const;
  // Builds the mesh now.
  void Rebuild();
  // The last mesh built, and how many rebuilds there were.
  const VertexHelper& mesh() const { return mesh_; }
  int32_t rebuildCount() const { return rebuildCount_; }
  int32_t materialChanges() const { return materialChanges_; }

  // Whether the raycast filters on this object and above it (up to the nearest canvas that
  // overrides sorting) let a ray cast at the point reach this graphic. False when not active and
  // enabled.
  virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const;

 protected:
  Graphic() = default;

  // Fills the mesh; the default is the rect as one quad in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  // The rect and colour as a quad: bottom-left, top-left, top-right, bottom-right, with uv from
  // uvMin to uvMax.
  void AddQuad(VertexHelper& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const;

  // Subclasses that override these call the base.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  Color color_ = Color::White();
  Ref<Material> material_;
  bool raycastTarget_ = true;
  bool verticesDirty_ = true;
  bool built_ = false;
  Rect builtRect_;
  VertexHelper mesh_;
  int32_t rebuildCount_ = 0;
  int32_t materialChanges_ = 0;
};

// A graphic that draws nothing but takes ray casts (an input blocker over a screen area).
class NonDrawingGraphic : public Graphic {
 protected:
  void OnPopulateMesh(VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace engine
