/*
 * Keeps an outline material on the graphic and grows its mesh so the shader has room to draw.
 * Setters store a value and start Refresh, which writes the material, marks the vertices dirty
 * and, when a look value changed, toggles the object. The mesh pass then enters through
 * ModifyMesh, which works triangle by triangle on a vertex list shared by the outlines. Start must
 * set the screen factor before its refresh, because the material width depends on it.
 */
#include "ui/effects/UIOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/abframe/ResourceManager.h"
#include "engine/app/Screen.h"
#include "engine/assets/Shader.h"
#include "engine/core/Log.h"
#include "engine/core/PerWorld.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/MsgDispatcher.h"

namespace BrimelFrame {

using engine::Color;
using engine::Ref;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

std::vector<UIVertex> UIOutline::m_VetexList;
namespace {

// The struct gives the per-world storage a type of its own, so this material cannot share a slot
// with another material kept per world.
struct MaskMaterialSlot {
  Ref<engine::Material> material;
};

}  // namespace

Ref<engine::Material>& UIOutline::MaskMaterial() { return engine::PerWorld<MaskMaterialSlot>::Get().material; }

namespace {

// A screen 1080 wide gives 1 and one 2160 wide gives 2, so an outline width of 2 becomes 4 in the
// material.
float ScreenMultiple() { return static_cast<float>(engine::Screen::width()) / UIOutline::kReferenceScreenWidth; }

Vector2 Uv(const UIVertex& vertex) { return {vertex.uv0.x, vertex.uv0.y}; }

// The texture shift of one outline width along an edge; a zero-length edge shifts nothing rather
// than dividing by zero.
Vector2 Shift(Vector2 uvEdge, float edgeLength, float offset, float direction) {
  // Written as a negated comparison so that a NaN length also takes this exit.
  if (!(edgeLength > 0)) return {0, 0};
  return uvEdge * (offset * direction / edgeLength);
}

}  // namespace

// Only the setters come through here; a direct write to one of the public fields is not applied
// until something else refreshes.
template <class T>
void UIOutline::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  Refresh().Forget();
}

void UIOutline::SetOutLineColor(Color color) { Change(mOutlineColor, color); }
void UIOutline::SetOutLineWidth(int32_t width) { Change(OutlineWidth, width); }
void UIOutline::SetMutipleOutLineWidth(float multiple) { Change(OutlineWidthMutiple, multiple); }
void UIOutline::SetRenderQuene(int32_t queue) { Change(RenderQueneOrder, queue); }

// Replaces whatever material the graphic had. The graphic itself is not tested here, so callers
// check it first.
bool UIOutline::GiveOutlineMaterial(bool quietly) {
  const Ref<engine::Shader> shader = engine::Shader::Find(_shaderName);
  if (!shader) {
    if (!quietly) engine::Log::Error("UIOutline: shader not found: " + _shaderName, this);
    return false;
  }
  graphic()->SetMaterial(Ref<engine::Material>(std::make_shared<engine::Material>(*shader)));
  return true;
}

void UIOutline::Start() {
  _mutiple = ScreenMultiple();
  const Ref<engine::Graphic> target = graphic();
  // The refresh that follows tells of a missing shader.
  if (target && !MUseSingleMat) GiveOutlineMaterial(true);
  if (target) {
    // The shader reads the unmoved texture rectangle from these channels.
    if (const Ref<engine::Canvas> canvas = target->canvas()) {
      // Or-ed in, so channels that other users of the canvas need stay on.
      canvas->additionalShaderChannels |= engine::kShaderChannelTexCoord1 | engine::kShaderChannelTexCoord2;
    }
  }
  Refresh().Forget();
  if (!registered_) {
    // The handler is kept in a member because OnDestroy must unregister the same one.
    resolutionHandler_ = MsgHandler::Bind(this, &UIOutline::OnUpdateResolution);
    MsgDispatcher::Register(kUpdateResolution, resolutionHandler_);
    registered_ = true;
  }
}

void UIOutline::OnDestroy() {
  if (registered_) MsgDispatcher::UnRegister(kUpdateResolution, resolutionHandler_);
  registered_ = false;
}

void UIOutline::OnUpdateResolution(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&) {
  // Rewriting the material is enough here: the mesh grows by the unscaled OutlineWidth, so its
  // vertices do not depend on the screen.
  _mutiple = ScreenMultiple();
  const Ref<engine::Graphic> target = graphic();
  if (target && target->material()) WriteMaterialProperties(*target->material());
}

void UIOutline::WriteMaterialProperties(engine::Material& material) const {
  material.SetColor("_OutlineColor", mOutlineColor);
  // Rounded up so that a thin outline does not vanish on small screens: 720 pixels give a factor
  // of about 0.67, and width 2 becomes 1.33, then 2.
  material.SetFloat("_OutlineWidth", std::ceil(_mutiple * static_cast<float>(OutlineWidth)));
  material.SetFloat("_OutlineMutiple", OutlineWidthMutiple);
  material.SetRenderQueue(RenderQueneOrder);
}

engine::tasks::Task<void> UIOutline::Refresh() {
  // This reference is tested after the wait below, when the component may already be destroyed and
  // its members must not be touched.
  auto self = Ref<UIOutline>(this);
  Ref<engine::Graphic> target = graphic();
  if (!target || !target->material()) co_return;
  if (target->material()->ShaderName() != _shaderName && !GiveOutlineMaterial(false)) co_return;
  if (InMask) {
    if (!MaskMaterial()) {
      // Several outlines can wait here at once; the first to resume fills the slot and the others
      // use what it stored.
      Ref<engine::Material> loaded =
          co_await ABFrame::ResourceManager::Instance()->LoadResource<engine::Material>(std::string_view(_maskMatPath));
      // Kept even when this outline died meanwhile: the material is shared by all of them.
      if (!MaskMaterial()) MaskMaterial() = loaded;
      if (!self) co_return;
    }
    // Inside a mask the mask's queue replaces any value given to SetRenderQuene.
    if (const Ref<engine::Material>& mask = MaskMaterial()) RenderQueneOrder = mask->RenderQueue();
    // Fetched again because the graphic or its material may have changed during the wait.
    target = graphic();
    if (!target || !target->material()) co_return;
  }
  WriteMaterialProperties(*target->material());
  target->SetVerticesDirty();
  const Ref<engine::SceneObject> object = sceneObject();
  // Compares with the values applied last. The applied width starts at 0, so a first refresh with
  // the default width of 2 counts as a change.
  const bool changed = !(_realColor == mOutlineColor) || _realWidth != OutlineWidth ||
                       _mutipleWidth != OutlineWidthMutiple || _readQuene != RenderQueneOrder;
  if (object && object->activeInHierarchy() && changed) {
    // Hiding and showing rebuilds the mesh, at the price of disable and enable on the sub-tree.
    object->SetActive(false);
    object->SetActive(true);
  }
  _realColor = mOutlineColor;
  _realWidth = OutlineWidth;
  _mutipleWidth = OutlineWidthMutiple;
  _readQuene = RenderQueneOrder;
}

void UIOutline::ModifyMesh(engine::VertexHelper& mesh) {
  // The stream repeats shared corners, so each triangle owns its three vertices and can be changed
  // alone. The mesh is cleared before the stream goes back, or the old triangles would remain
  // beside the grown ones.
  mesh.GetUIVertexStream(m_VetexList);
  ProcessVertices(m_VetexList);
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(m_VetexList);
}

void UIOutline::ProcessVertices(std::vector<UIVertex>& stream) const {
  // Vertices left over after the last full triple stay as they are.
  for (size_t i = 0; i + 3 <= stream.size(); i += 3) ProcessTriangle(stream, i);
}

void UIOutline::ProcessTriangle(std::vector<UIVertex>& stream, size_t first) const {
  UIVertex& v1 = stream[first];
  UIVertex& v2 = stream[first + 1];
  UIVertex& v3 = stream[first + 2];
  // Positions and texture coordinates are copied first, because the loop below overwrites the
  // vertices through references.
  const Vector3 p1 = v1.position, p2 = v2.position, p3 = v3.position;
  const float minX = std::min({p1.x, p2.x, p3.x}), maxX = std::max({p1.x, p2.x, p3.x});
  const float minY = std::min({p1.y, p2.y, p3.y}), maxY = std::max({p1.y, p2.y, p3.y});
  // The centre of the bounding box, not the centroid: both halves of an upright glyph quad share
  // it, so their common corners move alike and no gap opens.
  const Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};

  const Vector2 t1 = Uv(v1), t2 = Uv(v2), t3 = Uv(v3);
  const Vector3 right{1, 0, 0}, up{0, 1, 0};
  Vector3 triX, triY;
  Vector2 uvX, uvY;
  // The edge lying closer to horizontal serves as the x edge and the other as the y edge. For
  // corners (0,10), (10,10), (10,0) the first edge has a dot product of 1 against 0, so it becomes
  // triX.
  if (std::abs(Vector3::Dot((p2 - p1).Normalized(), right)) > std::abs(Vector3::Dot((p3 - p2).Normalized(), right))) {
    triX = p2 - p1;
    triY = p3 - p2;
    uvX = t2 - t1;
    uvY = t3 - t2;
  } else {
    triX = p3 - p2;
    triY = p2 - p1;
    uvX = t3 - t2;
    uvY = t2 - t1;
  }
  const Vector2 uvMin{std::min({t1.x, t2.x, t3.x}), std::min({t1.y, t2.y, t3.y})};
  const Vector2 uvMax{std::max({t1.x, t2.x, t3.x}), std::max({t1.y, t2.y, t3.y})};
  // An edge may run against its axis; the sign turns its texture step round so that growing
  // outward in position is also outward in the texture.
  const float xDirection = Vector3::Dot(triX, right) > 0 ? 1.0f : -1.0f;
  const float yDirection = Vector3::Dot(triY, up) > 0 ? 1.0f : -1.0f;
  const float xLength = triX.Magnitude(), yLength = triY.Magnitude();
  const auto w = static_cast<float>(OutlineWidth);

  for (UIVertex* vertex : {&v1, &v2, &v3}) {
    const float dx = vertex->position.x > centre.x ? w : -w;
    const float dy = vertex->position.y > centre.y ? w : -w;
    vertex->position.x += dx;
    vertex->position.y += dy;
    // If u runs from 0 to 0.5 over an x edge 10 long, width 2 shifts it by 0.5 * 2 / 10 = 0.1, and
    // the right-hand corner goes from 0.5 to 0.6.
    const Vector2 uv = Uv(*vertex) + Shift(uvX, xLength, dx, xDirection) + Shift(uvY, yLength, dy, yDirection);
    vertex->uv0.x = uv.x;
    vertex->uv0.y = uv.y;
    // The three vertices get the same rectangle, so interpolation hands the shader a constant
    // across the triangle.
    vertex->uv1 = {uvMin.x, uvMin.y, 0, 0};
    vertex->uv2 = {uvMax.x, uvMax.y, 0, 0};
  }
}

}  // namespace BrimelFrame
