/*
 * Turns drag events into points of a line renderer. Awake fetches the renderer and styles it;
 * OnDrag then converts each pointer position, filters it and appends it. The begin and end events
 * only notify the optional callbacks and leave the line alone, so a new stroke continues the same
 * point list.
 */
#include "ui/components/textDraw.h"

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"

using engine::Ref;
using engine::Vector2;

void textDraw::Awake() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  rect_ = transform().Cast<engine::RectTransform>();
  if (!lineRenderer) return;
  lineRenderer->startWidth = lineWidth;
  lineRenderer->endWidth = lineWidth;
  lineRenderer->material = lineMat;
  lineRenderer->numCapVertices = lineSmoothness;
  lineRenderer->numCornerVertices = lineSmoothness;
  // Points are stored in the line's local space, so the drawing moves with its object.
  lineRenderer->useWorldSpace = false;
}

void textDraw::OnBeginDrag(engine::PointerEventData&) {
  if (OnBeginDraw) OnBeginDraw();
}

void textDraw::OnEndDrag(engine::PointerEventData&) {
  if (OnEndDraw) OnEndDraw();
}

void textDraw::OnDrag(engine::PointerEventData& eventData) {
  if (!lineRenderer || !drawRect || !rect_) return;
  const Ref<engine::RectTransform> parent = rect_->parent().Cast<engine::RectTransform>();
  if (!parent) return;
  // Stays empty when there is no "Main Camera"; the conversion below is then called without a
  // camera.
  Ref<engine::Camera> camera;
  if (auto main = engine::SceneObject::Find("Main Camera")) camera = main->GetComponent<engine::Camera>();
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, eventData.position, camera.Get(),
                                                                       local)) {
    return;
  }
  // Makes the point relative to drawRect's anchored position: (120, 40) with drawRect at (100, 0)
  // becomes (20, 40). The Contains test and the stored points both use this form.
  local = local - drawRect->anchoredPosition();
  if (!drawRect->rect().Contains(local)) return;
  const int32_t count = lineRenderer->positionCount();
  // The first point has no predecessor, so it skips the distance test.
  if (count > 0) {
    const engine::Vector3 last = lineRenderer->GetPosition(count - 1);
    // At a drawStepDis of 0 nothing is too close, and each drag event inside the rect adds a
    // point.
    if (Vector2::Distance(local, Vector2(last.x, last.y)) < drawStepDis) return;
  }
  // The list must grow first, because index count does not exist until then.
  lineRenderer->SetPositionCount(count + 1);
  lineRenderer->SetPosition(count, engine::Vector3(local.x, local.y, 0));
}
