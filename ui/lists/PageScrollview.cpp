/*
 * Adds dragging and timed turning to the shared page movement. Update advances a running move and
 * then the timer, while the drag handlers hold the timer off and choose the stop on release. Init
 * must have built the stops before any page can turn.
 */
#include "ui/lists/PageScrollview.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void PageScrollview::Init() {
  if (haveInit) return;
  isCanShowReturn = false;
  if (!rect) rect = GetComponent<engine::ScrollRect>();
  if (!rect) {
    // Going on without one would only fail later, at the first move.
    engine::Log::Error("不存在组件ScrollRect", this);
    return;
  }
  BuildStops();
  haveInit = true;
}

void PageScrollview::Update() {
  MoveStep();
  if (isDraging || !isAutoScrol) return;
  autotimer += engine::Time::deltaTime();
  if (autotimer <= AutoTime) return;
  autotimer = 0;
  curInfoIndex = Wrap(curInfoIndex + 1, infoListNum);
  scrolltopage(currentindex + 1);
}

void PageScrollview::OnBeginDrag(engine::PointerEventData&) { isDraging = true; }

void PageScrollview::OnEndDrag(engine::PointerEventData&) {
  if (!pages.empty()) {
    const float position = NormalizedPosition();
    int32_t nearest = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(pages.size()); ++i) {
      // The strict comparison keeps the lower index when two stops are equally near.
      if (std::fabs(pages[static_cast<size_t>(i)] - position) <
          std::fabs(pages[static_cast<size_t>(nearest)] - position)) {
        nearest = i;
      }
    }
    // The info index moves by as many steps as the stop: with 10 infos, info 0 and a drag from
    // stop 1 to stop 0, 10 + 0 + 0 - 1 gives 9.
    curInfoIndex = Wrap(infoListNum + nearest + curInfoIndex - currentindex, infoListNum);
    scrolltopage(nearest);
  }
  isDraging = false;
  autotimer = 0;
}
