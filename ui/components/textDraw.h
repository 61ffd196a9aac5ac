#pragma once
// A finger-drawing pad: a drag adds points to a line in the parent's rect space (seen through the
// camera of "Main Camera"; the overlay rule without one), relative to drawRect, while they fall
// inside drawRect (edges included) and lie at least drawStepDis from the last point. The line is
// never cleared here.

#include <cstdint>
#include <functional>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

class textDraw : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  float drawStepDis = 0;
  float lineWidth = 0;
  engine::Ref<engine::Material> lineMat;
  int32_t lineSmoothness = 0;
  engine::Ref<engine::RectTransform> drawRect;
  std::function<void()> OnBeginDraw;
  std::function<void()> OnEndDraw;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};
