#pragma once
// What both page views share: one normalised stop per item of the content, a smooth move of the
// scroll rect's position to a stop, and circular index steps. After every completed move the
// current index returns to the middle stop (the one at exactly 0.5): the owner refills the items
// from the info index and puts the content back, so the carousel never runs out.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class PageScrollBase : public engine::Behaviour {
 public:
  enum class ScrolType : int32_t { HorizontalType = 0, VerticalType = 1 };

  engine::Ref<engine::RectTransform> contentParTs;
  engine::Ref<engine::ScrollRect> rect;
  int32_t itemCount = 21;
  int32_t infoListNum = 0;
  int32_t pageNum = 3;
  float moveSpeed;
  int32_t currentindex = 0;
  int32_t curInfoIndex = 0;
  bool isCanShowReturn = false;
  ScrolType scroltype = ScrolType::HorizontalType;

  // Starts the move to a page's stop. Without stops (nothing to page) it does nothing; a page
  // outside the stops is logged as an error and clamped to the first or last stop.
  virtual void scrolltopage(int32_t page);
  const std::vector<float>& GetPageFlost() const { return pages; }
  bool moving() const { return ismoving; }

  // (value mod count) in [0, count); the value itself when count is not positive.
  static int32_t Wrap(int32_t value, int32_t count);

 protected:
  explicit PageScrollBase(float speed) : moveSpeed(speed) {}

  // Builds the stops from the content's children. Fewer items than fit on a page give no stops.
  void BuildStops();
  // The frame's part of a running move.
  void MoveStep();
  virtual void MoveCompleted() {}
  float NormalizedPosition() const;
  // Steps the page and the info index by one (+1 or -1) around their circles and moves there.
  void StepPage(int32_t step);

  std::vector<float> pages;
  float timer = 0;
  float startmovepos = 0;
  bool ismoving = false;
  int32_t midIndex = 0;
  bool haveInit = false;

 private:
  void SetNormalizedPosition(float value);
};
