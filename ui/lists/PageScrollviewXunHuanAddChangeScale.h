#pragma once
// A looping carousel turned only by calls: each turn tints and scales its centre item up and the
// others down, and reports the finished move.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "support/lang/Delegate.h"
#include "ui/lists/PageScrollBase.h"

class PageScrollviewXunHuanAddChangeScale : public PageScrollBase {
 public:
  using CompleteCallback = support::lang::Delegate<void()>;

  PageScrollviewXunHuanAddChangeScale() : PageScrollBase(2) {}

  engine::Vector3 minScale = engine::Vector3::One();
  engine::Vector3 maxScale = engine::Vector3::One();
  engine::Color color_Normal{1, 1, 1, 1};
  engine::Color color_change{1, 1, 1, 0.75f};

  // Builds the stops once (adding a scroll rect when the object has none) and keeps the callback.
  void Init(CompleteCallback completeCallback = nullptr);
  // Both are ignored while a move runs.
  void FunAddPage();
  void FunSubtractPage();

  const std::vector<engine::Ref<engine::Transform>>& items() const { return itemObjList; }

 protected:
  void Update() override;
  void MoveCompleted() override;

 private:
  // Resets every item to the rest look around the middle, then tweens it towards the look it has
  // around the new centre.
  void ReScale(int32_t centre);

  std::vector<engine::Ref<engine::Transform>> itemObjList;
  CompleteCallback completeCallback;
};
