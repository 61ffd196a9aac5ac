/*
 * Turns the children of a content into normalised stops and moves the scroll rect between them
 * over several frames. BuildStops must run first; scrolltopage then records the start and the
 * target, and MoveStep, called once per frame by the derived view, interpolates until it arrives
 * and calls the completion hook.
 */
#include "ui/lists/PageScrollBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

int32_t PageScrollBase::Wrap(int32_t value, int32_t count) {
  if (count <= 0) return value;
  // The remainder keeps the sign of its left operand, hence the added count: -1 of 5 gives -1,
  // then 4.
  return ((value % count) + count) % count;
}

void PageScrollBase::BuildStops() {
  pages.clear();
  itemCount = contentParTs ? contentParTs->childCount() : 0;
  if (pageNum == itemCount) engine::Log::Error("只有一页 不用滚动", this);
  // With every item on one page there is nothing to scroll: 1 / 0 would make every stop NaN.
  if (itemCount <= pageNum) return;
  // With 5 items and pageNum 3, q is 0.5: items 0, 1 and 2 stop at 0, 0.5 and 1, and item 1
  // becomes the middle.
  const float q = 1.0f / static_cast<float>(itemCount - pageNum);
  pages.reserve(static_cast<size_t>(itemCount));
  for (int32_t i = 0; i < itemCount; ++i) {
    const float along = q * static_cast<float>(i);
    // Vertical positions count from the bottom, so the first item, at the top, stops at 1.
    pages.push_back(scroltype == ScrolType::HorizontalType ? along : 1 - along);
  }
  for (int32_t i = 0; i < itemCount; ++i) {
    if (pages[static_cast<size_t>(i)] == 0.5f) {
      midIndex = i;
      currentindex = i;
      break;
    }
  }
}

float PageScrollBase::NormalizedPosition() const {
  if (!rect) return 0;
  return scroltype == ScrolType::HorizontalType ? rect->horizontalNormalizedPosition()
                                                : rect->verticalNormalizedPosition();
}

void PageScrollBase::SetNormalizedPosition(float value) {
  if (!rect) return;
  if (scroltype == ScrolType::HorizontalType) {
    rect->SetHorizontalNormalizedPosition(value);
  } else {
    rect->SetVerticalNormalizedPosition(value);
  }
}

void PageScrollBase::scrolltopage(int32_t page) {
  if (pages.empty()) return;
  const auto last = static_cast<int32_t>(pages.size()) - 1;
  if (page < 0 || page > last) {
    engine::Log::Error("scrolltopage: page " + std::to_string(page) + " is outside the " +
                           std::to_string(pages.size()) + " stops",
                       this);
    page = page < 0 ? 0 : last;
  }
  currentindex = page;
  timer = 0;
  // Starting from the present position lets a call during a move redirect it without a jump.
  startmovepos = NormalizedPosition();
  ismoving = true;
}

void PageScrollBase::MoveStep() {
  if (!ismoving) return;
  timer += engine::Time::deltaTime() * moveSpeed;
  const float stop = pages[static_cast<size_t>(currentindex)];
  // The cap makes the last step land exactly on the stop. At moveSpeed 2 the move takes half a
  // second.
  SetNormalizedPosition(startmovepos + (stop - startmovepos) * engine::Mathf::Min(timer, 1.0f));
  if (timer < 1) return;
  ismoving = false;
  isCanShowReturn = true;
  // State is settled before the hook runs, so the hook may start another move.
  currentindex = midIndex;
  MoveCompleted();
}

void PageScrollBase::StepPage(int32_t step) {
  if (pages.empty()) return;
  // Stops and infos are circles of different sizes, so each index wraps by its own count.
  currentindex = Wrap(currentindex + step, static_cast<int32_t>(pages.size()));
  curInfoIndex = Wrap(curInfoIndex + step, infoListNum);
  scrolltopage(currentindex);
}
