/*
 * Turns a ring of items one step per call and animates their look along with the move. Init
 * collects the items and builds the stops; a turn then starts the move in the base class and gives
 * each item its reset and its tween. Update drives the move, whose end reaches the owner through
 * the callback given to Init.
 */
#include "ui/lists/PageScrollviewXunHuanAddChangeScale.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "ui/lists/PageScrollviewXunHuanAddChangeScaleItem.h"

void PageScrollviewXunHuanAddChangeScale::Init(CompleteCallback callback) {
  // Later calls return here, so their callback is not stored.
  if (haveInit) return;
  completeCallback = std::move(callback);
  if (!rect) rect = GetComponent<engine::ScrollRect>();
  if (!rect) {
    engine::Log::Error("不存在组件ScrollRect", this);
    rect = sceneObject()->AddComponent<engine::ScrollRect>();
  }
  itemObjList.clear();
  if (contentParTs) {
    for (int32_t i = 0; i < contentParTs->childCount(); ++i) itemObjList.push_back(contentParTs->GetChild(i));
  }
  // It moves only by calls.
  rect->horizontal = false;
  rect->vertical = false;
  BuildStops();
  haveInit = true;
}

void PageScrollviewXunHuanAddChangeScale::Update() {
  MoveStep();
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Init();
}

void PageScrollviewXunHuanAddChangeScale::MoveCompleted() {
  if (completeCallback) completeCallback();
}

void PageScrollviewXunHuanAddChangeScale::FunAddPage() {
  // A turn during a move would shift both indexes again before the owner has refilled the items.
  if (ismoving || pages.empty()) return;
  StepPage(1);
  // With 5 items the middle is 2, so a forward turn grows item 3 while item 2 shrinks.
  ReScale(itemCount / 2 + 1);
}

void PageScrollviewXunHuanAddChangeScale::FunSubtractPage() {
  if (ismoving || pages.empty()) return;
  StepPage(-1);
  ReScale(itemCount / 2 - 1);
}

void PageScrollviewXunHuanAddChangeScale::ReScale(int32_t centre) {
  const int32_t middle = itemCount / 2;
  for (int32_t i = 0; i < static_cast<int32_t>(itemObjList.size()); ++i) {
    const auto& item = itemObjList[static_cast<size_t>(i)];
    auto look = item ? item->GetComponent<PageScrollviewXunHuanAddChangeScaleItem>()
                     : engine::Ref<PageScrollviewXunHuanAddChangeScaleItem>();
    if (!look) continue;  // an item without a look of its own keeps it
    // The reset comes first so that each tween starts from the resting look, whatever an earlier
    // turn left behind.
    if (i == middle) {
      look->FunReset(maxScale, color_Normal);
    } else {
      look->FunReset(minScale, color_change);
    }
    if (i == centre) {
      look->FunChange(maxScale, color_Normal, moveSpeed);
    } else {
      look->FunChange(minScale, color_change, moveSpeed);
    }
  }
}
