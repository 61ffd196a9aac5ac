#pragma once
// One equipment cell: quality background, icon, lock mark and a row of stars; in the decomposition
// screen a tap selects or deselects it and the screen hears of it on the bus. The sprites arrive
// after Init returns. A recycled cell may be filled again before an earlier fill finished: each
// fill carries a generation and an older fill's sprites are dropped (and given back to the cache).
// The cell holds one cache reference per sprite it shows and gives them back on a new fill and on
// destroy.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/EquipmentRecords.h"

namespace Vostrelin {

class EquipItem : public engine::Behaviour {
 public:
  using Model = std::shared_ptr<const EquipmentModel>;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> selectMask;
  engine::Ref<engine::Button> btnSelf;
  engine::Ref<engine::SceneObject> lockIcon;
  engine::Ref<engine::SceneObject> equipRoot;
  engine::Ref<engine::SceneObject> starContent;
  std::vector<engine::Ref<engine::Image>> stars;

  // A null model empties the cell; info and the selection stay as they were.
  void Init(Model model, bool bind = true);
  void SetNormalStatus();
  void SetDecompositionStatus();
  void OnBtnClickShowInfo() {}
  void DecompositionSelect();
  void DecompositionSelectAuto();
  void DecompositionDeselectAuto();

  const Model& info() const { return info_; }
  bool isSelected() const { return isSelected_; }

 protected:
  void OnDestroy() override { ReleaseHeld(); }

 private:
  engine::tasks::Task<void> Fill(Model model, uint64_t generation);
  // Shows the sprite when the fill is still the latest; otherwise gives its reference back.
  bool Keep(const engine::Ref<engine::Sprite>& sprite, uint64_t generation);
  void ReleaseHeld();
  void Select();
  void Deselect();

  Model info_;
  bool isSelected_ = false;
  uint64_t fillGeneration_ = 0;
  std::vector<engine::Ref<engine::Sprite>> held_;
};

}  // namespace Vostrelin
