#pragma once
// The league-battle path finder: which boxes a piece may reach from a box, and an A* search between
// two boxes over the board (id -> box, every id from 0 to its size - 1, in the order the caller
// added them). Neighbours come from id arithmetic on rows of m_boxMaxNum boxes, the rows in the
// box names, and the world distance between the box objects. Costs are grid units of X and Y.
//
// The search leaves its state on the boxes (Parent, F, G, H) for the caller to read the path from
// the end back to the start, and resets nothing first: a start may keep the parent an earlier
// search gave it, so walk the path until the start, not until a box without a parent.
//
// Errors reach the caller: a board without a scanned id raises KeyNotFoundError, a box whose name
// does not begin with a decimal row raises FormatError (OverflowError for a row out of range), a
// missing box or box object NullReferenceError.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/paths/LeagueBattleBoxMain.h"
#include "battle/paths/LeagueBattleSingleton.h"
#include "support/lang/OrderedMap.h"

namespace HotFix_Vostre::Fight_Hot {

using LeagueBattleBoard = support::lang::OrderedMap<int32_t, std::shared_ptr<LeagueBattleBoxMain>>;

class LeagueBattleAStarWrapper : public LeagueBattleSingleton<LeagueBattleAStarWrapper> {
 public:
  // The ids a piece on m_curBoxId reaches in maxPerStep steps, ascending.
  std::vector<int32_t> GetNearMoveBoxIds(float raudios, int32_t m_curBoxId, int32_t maxPerStep, int32_t m_boxMaxNum,
                                         const LeagueBattleBoard& board) const;
  // True when end was reached; boxId and maxPerStep play no part (the search goes one step at a
  // time). A path from a box to itself is false.
  bool FindPath(const std::shared_ptr<LeagueBattleBoxMain>& start, const std::shared_ptr<LeagueBattleBoxMain>& end,
                float raudios, int32_t boxId, int32_t maxPerStep, int32_t m_boxMaxNum,
                const LeagueBattleBoard& board) const;

  // The row in a box object's name.
  static int32_t RowOf(const LeagueBattleBoxMain& box);

 private:
  using Nodes = std::vector<std::shared_ptr<LeagueBattleBoxMain>>;

  static std::shared_ptr<LeagueBattleBoxMain> FindMinFOfPoint(const Nodes& open);
  static void PointFilter(Nodes& src, const Nodes& closed);
  static float CalcG(const LeagueBattleBoxMain& now, const LeagueBattleBoxMain& parent);
  static void CalcF(LeagueBattleBoxMain& now, const LeagueBattleBoxMain& end);

  float m_canMoveRaudioScale = 0.3f;
};

}  // namespace HotFix_Vostre::Fight_Hot
