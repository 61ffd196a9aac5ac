#pragma once
// A page view the user drags: a released drag settles on the nearest stop, and with isAutoScrol the
// view turns one page every AutoTime seconds while nobody drags it.

#include <cstdint>

#include "engine/events/PointerHandlers.h"
#include "ui/lists/PageScrollBase.h"

class PageScrollview : public PageScrollBase, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  PageScrollview() : PageScrollBase(10) {}

  bool isDraging = false;
  bool isAutoScrol = false;
  float AutoTime = 1;
  float autotimer = 0;

  // Builds the stops once. Without a scroll rect it logs and stays uninitialised.
  void Init();
  void FunAddPage() { StepPage(1); }
  void FunSubtractPage() { StepPage(-1); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
};
