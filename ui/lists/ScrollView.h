#pragma once
// A virtualised list on the scroll rect: any number of data items, scene objects only for the
// items overlapping the viewport. Items come from a pool under a hidden "POOL" child (or from the
// caller's get and recycle callbacks) and go back as they leave. Item rects live in content space
// with the content's pivot at its top-left corner, each reaching down from its top-left corner;
// they are computed lazily from the nearest computed one. Visibility changes are found by
// watching four critical indexes only: the first and last visible items and their neighbours.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/pool/SimpleObjPool.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame {

enum class ItemLayoutType : int32_t {
  Vertical = 1,
  Horizontal = 2,
  VerticalThenHorizontal = 4,  // columns filled top to bottom, wrapping to the right
  HorizontalThenVertical = 5,  // rows filled left to right, wrapping downward
};

class ScrollView : public engine::ScrollRect {
 public:
  // A layout with this bit scrolls vertically.
  static constexpr int32_t flagScrollDirection = 1;

  struct CriticalItemType {
    static constexpr int32_t UpToHide = 0;
    static constexpr int32_t DownToHide = 1;
    static constexpr int32_t UpToShow = 2;
    static constexpr int32_t DownToShow = 3;
  };

  struct ScrollItemWithRect {
    engine::Ref<engine::RectTransform> item;
    engine::Rect rect;
    bool rectDirty = true;
  };

  using UpdateFunc = support::lang::Delegate<void(int32_t, engine::Ref<engine::RectTransform>)>;
  using ItemSizeFunc = support::lang::Delegate<engine::Vector2(int32_t)>;
  using ItemCountFunc = support::lang::Delegate<int32_t()>;
  using ItemGetFunc = support::lang::Delegate<engine::Ref<engine::RectTransform>(int32_t)>;
  using ItemRecycleFunc = support::lang::Delegate<void(engine::Ref<engine::RectTransform>)>;

  int32_t poolSize = 10;
  engine::Vector2 defaultItemSize;
  engine::Ref<engine::RectTransform> itemTemplate;
  ItemLayoutType m_layoutType = ItemLayoutType::Vertical;

  virtual void SetUpdateFunc(UpdateFunc func) { updateFunc = std::move(func); }
  virtual void SetItemSizeFunc(ItemSizeFunc func) { itemSizeFunc = std::move(func); }
  virtual void SetItemCountFunc(ItemCountFunc func) { itemCountFunc = std::move(func); }
  // Both or neither: a single one is ignored.
  void SetItemGetAndRecycleFunc(ItemGetFunc getFunc, ItemRecycleFunc recycleFunc);

  void UpdateData(bool immediately = true);
  // Keeps the rects of unchanged items.
  void UpdateDataIncrementally(bool immediately = true);
  void ScrollTo(int32_t index) { InternalScrollTo(index); }
  // A step to the right by whole default items, animated; back or no step scrolls at once.
  void ScrollTo(int32_t fromindex, int32_t targetindex, int32_t maxAmMove);

  using engine::ScrollRect::SetNormalizedPosition;  // the public per-vector form stays public

  int32_t dataCount() const { return m_dataCount; }
  const std::vector<ScrollItemWithRect>& items() const { return managedItems; }
  const std::array<int32_t, 4>& criticalItems() const { return criticalItemIndex; }
  engine::Rect viewportRect() const { return refRect; }

 protected:
  virtual void InternalScrollTo(int32_t index);
  void OnDestroy() override;
  // Items follow moves made by any means (a tween, the owner) before the scroll rect reports them.
  void LateUpdate() override;
  void SetContentAnchoredPosition(engine::Vector2 position) override;
  void SetNormalizedPosition(float value, int32_t axis) override;

  void EnsureItemRect(int32_t index);
  // The zero rect outside the data.
  engine::Rect GetItemLocalRect(int32_t index);
  bool scrollsVertically() const { return (static_cast<int32_t>(m_layoutType) & flagScrollDirection) != 0; }

  UpdateFunc updateFunc;
  ItemSizeFunc itemSizeFunc;
  ItemCountFunc itemCountFunc;
  ItemGetFunc itemGetFunc;
  ItemRecycleFunc itemRecycleFunc;

  int32_t m_dataCount = 0;
  std::vector<ScrollItemWithRect> managedItems;
  std::array<int32_t, 4> criticalItemIndex{};
  engine::Rect refRect;
  std::unique_ptr<SimpleObjPool<engine::RectTransform>> itemPool;
  bool initialized = false;
  int32_t willUpdateData = 0;

 private:
  void InitScrollView();
  engine::Ref<engine::RectTransform> MakeItem();
  void UpdateRefRect();
  void Refresh(int32_t bits, bool immediately);
  engine::Routine DelayedUpdate();
  void InternalUpdateData();

  engine::Vector2 ItemSize(int32_t index) const;
  engine::Vector2 Advance(engine::Vector2 topLeft, engine::Vector2 size) const;
  bool ShouldItemSeenAtIndex(int32_t index);

  void ResetCriticalItems();
  void UpdateCriticalItems();
  // The four-index update follows moves of up to a view; a longer jump walks the whole list.
  void FollowContentMove();
  bool CheckAndHideItem(int32_t criticalType);
  bool CheckAndShowItem(int32_t criticalType);
  int32_t ClampIndex(int32_t index) const;

  engine::Ref<engine::RectTransform> GetNewItem(int32_t index);
  void RecycleOldItem(const engine::Ref<engine::RectTransform>& item);
  void ConfigureItem(int32_t index, const engine::Ref<engine::RectTransform>& item);

  engine::Ref<engine::SceneObject> poolRoot_;
  bool updatingCriticalItems_ = false;
  engine::Vector2 followedPosition_;
};

}  // namespace BrimelFrame
