#pragma once
// A list for very long data: the list itself holds a window of m_pageSize items, and when the user
// scrolls against either end of the window it jumps by half a page, the content shifted so that
// nothing moves on screen. The owner's callbacks see data indexes (window index + startOffset).
// It also offers an animated move of the content to an item.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "ui/lists/ScrollView.h"

namespace BrimelFrame {

class ScrollViewEx : public ScrollView {
 public:
  int32_t pageSize() const { return m_pageSize; }
  int32_t startOffset() const { return startOffset_; }

  void SetUpdateFunc(UpdateFunc func) override;
  void SetItemSizeFunc(ItemSizeFunc func) override;
  void SetItemCountFunc(ItemCountFunc func) override;

  // A horizontal move that shows targetindex after nocheckcount items, never past the last page.
  void StartAmMoveToTarget(int32_t targetindex, int32_t nocheckcount, int32_t maxshowcount, int32_t maxdatacount,
                           float during);
  void StartAmMoveToYTarget(int32_t targetindex, int32_t nocheckcount, int32_t maxshowcount, int32_t maxdatacount,
                            float during);
  void StopAmMoveToTarget() { m_startMove = false; }
  bool moving() const { return m_startMove && m_movetimer < 1; }

 protected:
  void Awake() override;
  void Update() override;
  void InternalScrollTo(int32_t index) override;

 private:
  void OnValueChanged(engine::Vector2 value);
  int32_t RealCount() const;
  void StartMove(engine::Vector3 goal, float during);

  int32_t m_pageSize = 50;
  int32_t startOffset_ = 0;
  UpdateFunc realUpdateFunc;
  ItemSizeFunc realItemSizeFunc;
  ItemCountFunc realItemCountFunc;
  bool canNextPage = false;
  float m_moveduring = 0.5f;
  float m_movetimer = 1;
  engine::Vector3 m_movetopos;
  engine::Vector3 m_movestartpos;
  float m_itemwidth = -100;  // -100: not known yet
  float m_itemheight = -100;
  bool m_startMove = false;
  float m_maxXmove = 0;
  float m_maxYmove = 0;
  bool reloadFlag = false;
};

}  // namespace BrimelFrame
