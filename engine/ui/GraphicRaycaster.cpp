/*
 * Collects the graphics of one canvas that lie under a pointer and appends them as results,
 * topmost first. Raycast numbers the canvas's graphics in hierarchy order, filters them by rect,
 * raycast filters and facing, sorts by that number and then works out the distance along the
 * pointer's ray. The two priorities let a caller rank this canvas against others. Enabling and
 * disabling enter and remove the ray caster in the UI world.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiWorld.h"

namespace engine {
namespace {

// The smallest int32_t, so a canvas without overlay mode never outranks an overlay one.
constexpr int32_t kLowestPriority = std::numeric_limits<int32_t>::min();

struct Candidate {
  Graphic* graphic;
  int32_t depth;
};

}  // namespace

Ref<Canvas> GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Ref<Camera> GraphicRaycaster::eventCamera() const {
  const Ref<Canvas> own = canvas();
  return own ? own->eventCamera() : Ref<Camera>();
}

int32_t GraphicRaycaster::sortOrderPriority() const {
  const Ref<Canvas> own = canvas();
  // The mode is read from the root canvas, but the sorting order below is the canvas's own.
  if (!own || own->rootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay) return kLowestPriority;
  return own->sortingOrder;
}

int32_t GraphicRaycaster::renderOrderPriority() const {
  const Ref<Canvas> own = canvas();
  if (!own) return kLowestPriority;
  const Ref<Canvas> root = own->rootCanvas();
  if (root->renderMode != RenderMode::ScreenSpaceOverlay) return kLowestPriority;
  // Root canvases draw in the order they were enabled.
  const UiWorld* ui = UiWorld::Find();
  if (!ui) return 0;
  const auto& canvases = ui->canvases();
  // The root's index in the list: the third entry gives 2. A root that is not listed gives the
  // list's size, which ranks after all listed ones.
  return static_cast<int32_t>(std::find(canvases.begin(), canvases.end(), root) - canvases.begin());
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  const Ref<Canvas> own = canvas();
  if (!own || !own->isActiveAndEnabled()) return;
  // Done before the ray is made and the rects are tested, so both use the updated placement.
  own->rootCanvas()->UpdatePlacement();
  const Ref<Camera> camera = eventCamera();
  const Camera* eye = camera.Get();
  const Vector2 point = eventData.position;
  const Ray ray = RectTransformUtility::ScreenPointToRay(eye, point);
  const Vector3 viewForward = eye ? eye->transform()->forward() : Vector3::Forward();

  std::vector<Candidate> hits;
  int32_t depth = 0;
  for (const Ref<Graphic>& graphic : own->GetComponentsInChildren<Graphic>()) {
    if (graphic->canvas() != own) continue;
    // Counted before the checks below, so a disabled graphic still uses up a number: with A, B
    // disabled and C, a hit on C has depth 2. Graphics of nested canvases take none.
    const int32_t drawDepth = depth++;
    if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
    const Ref<RectTransform> rect = graphic->rectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, eye)) continue;
    if (!graphic->Raycast(point, camera)) continue;
    // A dot product of 0 is a graphic seen edge-on, which is refused like one facing away.
    if (ignoreReversedGraphics && Vector3::Dot(viewForward, graphic->transform()->forward()) <= 0) continue;
    hits.push_back({graphic.Raw(), drawDepth});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });

  for (const Candidate& hit : hits) {
    const Transform& place = *hit.graphic->transform();
    float distance = 0;
    if (eye) {
      const Vector3 forward = place.forward();
      // Ray against the plane through the graphic's position: a plane 10 away along its normal,
      // met by a ray whose direction has 0.5 along that normal, is 20 away. A negative result lies
      // behind the ray's origin. Overlay hits keep distance 0.
      distance = Vector3::Dot(forward, place.position() - ray.Origin()) / Vector3::Dot(forward, ray.Direction());
      if (distance < 0) continue;
    }
    RaycastResult result;
    result.gameObject = hit.graphic->sceneObject();
    result.module = Ref<Component>(const_cast<GraphicRaycaster*>(this));
    result.eventCamera = camera;
    result.distance = distance;
    // Counts on from results already in the list, so the index stays unique when several ray
    // casters append to it.
    result.index = static_cast<float>(results.size());
    result.depth = hit.depth;
    result.sortingOrder = own->sortingOrder;
    result.worldPosition = ray.GetPoint(distance);
    result.screenPosition = point;
    results.push_back(std::move(result));
  }
}

void GraphicRaycaster::OnEnable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Add(*this);
}

void GraphicRaycaster::OnDisable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Remove(*this);
}

}  // namespace engine
