/*
 * Turns a graphic's rect and colour into a mesh and answers whether a ray cast may reach it.
 * Setters only mark or count changes; Rebuild later clears the mesh, calls the populate hook and
 * then lets the mesh effects change the result. NeedsRebuild decides from the dirty flag and the
 * rect of the last build. Enabling enters the graphic in the UI world and marks everything dirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UiWorld.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

// Leaves the mesh alone: a material change only raises the change counter.
void Graphic::SetMaterial(Ref<Material> material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

Ref<RectTransform> Graphic::rectTransform() const { return transform().Cast<RectTransform>(); }

Ref<Canvas> Graphic::canvas() const {
  // Starts at the object's own transform. A canvas that is disabled or inactive is passed over, so
  // the search goes on to the next one up.
  for (const Transform* t = transform().Raw(); t; t = t->parent().Raw()) {
    for (const auto& canvas : t->GetComponents<Canvas>()) {
      if (canvas->isActiveAndEnabled()) return canvas;
    }
  }
  return {};
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }

bool Graphic::NeedsRebuild() const {
  if (verticesDirty_ || !built_) return true;
  const Ref<RectTransform> rect = rectTransform();
  // A resize marks nothing dirty, so it is noticed here by comparing with the rect Rebuild stored.
  return rect && !(rect->rect() == builtRect_);
}

void Graphic::Rebuild() {
  const Ref<RectTransform> rect = rectTransform();
  builtRect_ = rect ? rect->rect() : Rect();
  // Cleared before the hooks run, so a populate or effect that marks the graphic dirty again still
  // gets another rebuild.
  verticesDirty_ = false;
  built_ = true;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  for (const auto& component : GetComponents<Component>()) {
    auto* effect = dynamic_cast<IMeshModifier*>(component.Raw());
    if (!effect) continue;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component.Raw());
    // Only a Behaviour can be switched off; an effect that is some other kind of component runs at
    // each rebuild.
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    effect->ModifyMesh(mesh_);
  }
  ++rebuildCount_;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const Ref<RectTransform> rect = rectTransform();
  AddQuad(mesh, rect ? rect->rect() : Rect(), {0, 0}, {1, 1});
}

void Graphic::AddQuad(VertexHelper& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const {
  const Color32 color = Color32::FromColor(color_);
  // Read before adding vertices so the quad can follow others: in a mesh that already holds 4
  // vertices the triangles are 4, 5, 6 and 6, 7, 4.
  const int32_t start = mesh.currentVertCount();
  mesh.AddVert({rect.XMin(), rect.YMin(), 0}, color, {uvMin.x, uvMin.y, 0, 0});
  mesh.AddVert({rect.XMin(), rect.YMax(), 0}, color, {uvMin.x, uvMax.y, 0, 0});
  mesh.AddVert({rect.XMax(), rect.YMax(), 0}, color, {uvMax.x, uvMax.y, 0, 0});
  mesh.AddVert({rect.XMax(), rect.YMin(), 0}, color, {uvMax.x, uvMin.y, 0, 0});
  mesh.AddTriangle(start, start + 1, start + 2);
  mesh.AddTriangle(start + 2, start + 3, start);
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const Transform* t = transform().Raw(); t; t = t->parent().Raw()) {
    bool lastStep = false;
    for (const auto& component : t->GetComponents<Component>()) {
      if (const auto* canvas = dynamic_cast<const Canvas*>(component.Raw()); canvas && canvas->overrideSorting) {
        // Only noted here, because the object's remaining components must still be asked; the walk
        // stops after this object.
        lastStep = true;
      }
      const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.Raw());
      if (!filter) continue;
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.Raw())) {
        // Groups above one that ignores its parents no longer count.
        if (!group->enabled() || ignoreParentGroups) continue;
        // The group that sets this is still asked below; just the groups met after it are skipped,
        // while filters that are not groups keep their say.
        if (group->ignoreParentGroups) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (lastStep) break;
  }
  return true;
}

void Graphic::OnEnable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Add(*this);
  SetAllDirty();
}

void Graphic::OnDisable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Remove(*this);
}

}  // namespace engine
