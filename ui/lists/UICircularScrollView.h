#pragma once
// A recycling grid of equal cells on the scroll rect of its own object. Cells are laid out in rows
// (a vertical view, m_Row cells a row) or columns (a horizontal one, m_Row cells a column) from the
// content's top-left corner; only the cells inside the viewport, with one cell of margin, have a
// scene object, and hidden cells wait on a stack for reuse. Cells are named with their 0-based
// index; the callbacks receive the 1-based one.

#include <cstdint>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame {

class UICircularScrollView : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  enum class e_Direction : int32_t { Horizontal = 0, Vertical = 1 };

  struct CellInfo {
    engine::Vector3 pos;
    engine::Ref<engine::SceneObject> obj;
    // Kept beside the cell's name, so that a renamed cell still fills with its own index.
    int32_t index = 0;
  };

  using CellCallback = support::lang::Delegate<void(engine::Ref<engine::SceneObject>, int32_t)>;
  using ButtonCallback = support::lang::Delegate<void(int32_t, bool, engine::Ref<engine::SceneObject>)>;

  // Settings, set in the scene.
  e_Direction m_Direction = e_Direction::Horizontal;
  int32_t pageNum = 1;
  int32_t m_Row = 1;
  float m_HorSpacing = 0;
  float m_VerSpacing = 0;
  engine::Ref<engine::SceneObject> m_CellSceneObject;
  engine::Vector2 itemSize;
  float leftPad = 0;
  float topPad = 0;
  bool m_IsClearList = false;

  CellCallback m_FuncCallBackFunc;
  CellCallback m_FuncOnClickCallBack;
  ButtonCallback m_FuncOnButtonClickCallBack;

  int32_t itemNum = 1;
  engine::Ref<engine::RectTransform> rectTrans;
  float m_PlaneWidth = 0;
  float m_PlaneHeight = 0;
  float m_ContentWidth = 0;
  float m_ContentHeight = 0;
  engine::Ref<engine::SceneObject> m_Content;
  engine::Ref<engine::RectTransform> m_ContentRectTrans;
  bool m_isInited = false;  // Init has found the content and the template
  bool m_IsInited = false;  // a list has been shown
  std::vector<CellInfo> m_CellInfos;
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  int32_t m_MaxCount = -1;
  int32_t m_MinIndex = -1;
  int32_t m_MaxIndex = -1;
  std::stack<engine::Ref<engine::SceneObject>> poolsObj;

  void OnDrag(engine::PointerEventData& eventData) override;
  virtual void Init(CellCallback callBack, int32_t m_itemNum);
  virtual void Init(CellCallback callBack, CellCallback onClickCallBack, ButtonCallback onButtonClickCallBack);
  virtual void Init(CellCallback callBack, CellCallback onClickCallBack);
  virtual void UpdateList();
  virtual void ShowList(const std::string& numStr);
  virtual void ShowList(int32_t count);
  virtual void ScrollRectListener(engine::Vector2 value);
  virtual engine::Ref<engine::SceneObject> GetPoolsObj();
  virtual void SetPoolsObj(const engine::Ref<engine::SceneObject>& cell);
  virtual void OnClickCell(engine::Ref<engine::SceneObject> cell);
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // index is 1-based, as the callbacks give it.
  void UpdateCell(int32_t index);
  void SetToPageIndex(int32_t index);
  void UpdateSize();
  void DisposeAll();

 protected:
  void OnDestroy() override;

 private:
  bool vertical() const { return m_Direction == e_Direction::Vertical; }
  void NormaliseAnchors(const engine::Ref<engine::RectTransform>& rect) const;
  bool IsOutOfRange(float coordinate) const;
  float Coordinate(const CellInfo& info) const { return vertical() ? info.pos.y : info.pos.x; }
  void ShowCell(CellInfo& info);
  void Fill(const CellInfo& info);
};

}  // namespace BrimelFrame
