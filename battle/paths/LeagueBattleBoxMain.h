#pragma once
// One box of the league-battle board and the search state the path finder leaves on it. The row of
// a box is the decimal number its object's name begins with, up to the first ","; X and Y are its
// grid place, set by whoever builds the board.
//
// A box holds its parent weakly: an earlier search can leave two boxes naming each other, and the
// board owns the boxes.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

class LeagueBattleBoxMain {
 public:
  int32_t IsStand = 0;  // 0: no piece can stand here
  int32_t IdInMap = 0;
  engine::Ref<engine::SceneObject> m_Obj;
  engine::Ref<engine::SpriteRenderer> m_lightRender;
  float F = 0;
  float G = 0;
  float H = 0;
  int32_t X = 0;
  int32_t Y = 0;

  // Empty when there is none, or when the parent box is gone.
  std::shared_ptr<LeagueBattleBoxMain> Parent() const { return parent_.lock(); }
  void SetParent(const std::shared_ptr<LeagueBattleBoxMain>& parent) { parent_ = parent; }

  void UpdateParent(const std::shared_ptr<LeagueBattleBoxMain>& parent, float g) {
    parent_ = parent;
    F = H + g;
    G = g;
  }

 private:
  std::weak_ptr<LeagueBattleBoxMain> parent_;
};
