/*
 * Runs an A* search directly on the board's boxes, writing costs and parents onto them as it goes.
 * Each round takes the cheapest open box, finds its board id through its object's name, gathers
 * the boxes one step away and either opens them or reroutes them through the current box.
 * GetNearMoveBoxIds supplies those neighbours and also answers reach queries of more than one
 * step.
 */
#include "battle/paths/LeagueBattleAStarWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "support/lang/Exceptions.h"
#include "support/lang/NumberParse.h"

namespace HotFix_Vostre::Fight_Hot {

using Box = std::shared_ptr<LeagueBattleBoxMain>;

namespace {

const LeagueBattleBoxMain& Checked(const Box& box) {
  if (!box) throw support::lang::NullReferenceError("the board holds no box there");
  return *box;
}

const engine::SceneObject& ObjectOf(const LeagueBattleBoxMain& box) {
  if (!box.m_Obj) throw support::lang::NullReferenceError("a board box has no object");
  return *box.m_Obj;
}

engine::Vector3 PositionOf(const LeagueBattleBoxMain& box) { return ObjectOf(box).transform()->position(); }

bool Holds(const std::vector<Box>& nodes, const Box& box) {
  return std::find(nodes.begin(), nodes.end(), box) != nodes.end();
}

// The Euclidean distance of two grid places.
float GridDistance(const LeagueBattleBoxMain& a, const LeagueBattleBoxMain& b) {
  const float dx = static_cast<float>(a.X) - static_cast<float>(b.X);
  const float dy = static_cast<float>(a.Y) - static_cast<float>(b.Y);
  return std::sqrt(dx * dx + dy * dy);
}

// The key of the last board entry whose object has the box's name; 0 when none has.
int32_t IdByName(const LeagueBattleBoxMain& box, const LeagueBattleBoard& board) {
  const std::string& name = ObjectOf(box).GetName();
  int32_t id = 0;
  for (const auto& [key, entry] : board) {
    if (entry && entry->m_Obj && entry->m_Obj->GetName() == name) id = key;
  }
  return id;
}

}  // namespace

int32_t LeagueBattleAStarWrapper::RowOf(const LeagueBattleBoxMain& box) {
  const std::string& name = ObjectOf(box).GetName();
  // "3,7" gives row 3; without a comma, find returns npos and the whole name is parsed.
  return support::lang::ParseInt(std::string_view(name).substr(0, name.find(',')));
}

std::vector<int32_t> LeagueBattleAStarWrapper::GetNearMoveBoxIds(float raudios, int32_t m_curBoxId, int32_t maxPerStep,
                                                                 int32_t m_boxMaxNum,
                                                                 const LeagueBattleBoard& board) const {
  // In 64 bits, so that no id or step the caller passes overflows the window.
  const int64_t reach = static_cast<int64_t>(maxPerStep) * m_boxMaxNum;
  // With rows of 10, box 25 and one step, the window is ids 15 to 35, cut to the board's ids; the
  // + 1 below makes the upper end exclusive.
  const int64_t from = std::max<int64_t>(0, m_curBoxId - reach);
  const int64_t to = std::min<int64_t>(static_cast<int64_t>(board.size()), m_curBoxId + reach + 1);
  // For raudios 2 and one step the range is (0.3 + 1) * 2 = 2.6, so a box slightly further than
  // one radius still counts.
  const float range = (m_canMoveRaudioScale + static_cast<float>(maxPerStep)) * raudios;
  std::vector<int32_t> ids;
  // The current box is read once, when the first standing candidate needs it.
  const LeagueBattleBoxMain* current = nullptr;
  int64_t row = 0;
  engine::Vector3 here;
  for (int64_t id = from; id < to; ++id) {
    const LeagueBattleBoxMain& candidate = Checked(board.at(static_cast<int32_t>(id)));
    if (candidate.IsStand == 0) continue;
    if (!current) {
      current = &Checked(board.at(m_curBoxId));
      row = RowOf(*current);
      here = PositionOf(*current);
    }
    const int64_t candidateRow = RowOf(candidate);
    if (candidateRow < row - maxPerStep || candidateRow > row + maxPerStep) continue;
    // The current box lies in its own window at distance 0, so only the id test keeps it out.
    if (engine::Vector3::Distance(here, PositionOf(candidate)) <= range &&
        candidate.IdInMap != m_curBoxId) {
      // IdInMap goes out, not the scanned key, and FindPath uses it as a board key, so the two
      // must agree.
      ids.push_back(candidate.IdInMap);
    }
  }
  return ids;
}

bool LeagueBattleAStarWrapper::FindPath(const Box& start, const Box& end, float raudios, int32_t boxId,
                                        int32_t maxPerStep, int32_t m_boxMaxNum, const LeagueBattleBoard& board) const {
  (void)boxId;
  (void)maxPerStep;
  Checked(start);
  Checked(end);
  // The start's F and G are used as they came; its G carries into the cost of each box opened from
  // it.
  Nodes open{start};
  Nodes closed;
  while (!open.empty()) {
    const Box current = FindMinFOfPoint(open);
    const int32_t id = IdByName(*current, board);
    open.erase(std::find(open.begin(), open.end(), current));
    closed.push_back(current);
    Nodes neighbours;
    for (int32_t near : GetNearMoveBoxIds(raudios, id, 1, m_boxMaxNum, board)) {
      const Box& box = board.at(near);
      // GetNearMoveBoxIds lets any nonzero IsStand through; the search walks only boxes where it
      // is exactly 1.
      if (Checked(box).IsStand == 1) neighbours.push_back(box);
    }
    // Closed boxes are dropped here, so a box is expanded at most once and its parent stays fixed
    // from then on.
    PointFilter(neighbours, closed);
    for (const Box& neighbour : neighbours) {
      if (!Holds(open, neighbour)) {
        // The parent must be set before CalcF, which adds the parent's G.
        neighbour->SetParent(current);
        CalcF(*neighbour, *end);
        open.push_back(neighbour);
      } else {
        // With neighbour G 3 and current G 1 one diagonal step away, g is 1.41 + 1 = 2.41 and the
        // neighbour is rerouted. H does not depend on the parent, so the stored one is reused.
        const float g = CalcG(*neighbour, *current);
        if (g < neighbour->G) {
          neighbour->SetParent(current);
          neighbour->G = g;
          neighbour->F = g + neighbour->H;
        }
      }
    }
    // The end has its parent as soon as it is opened, so the search stops here without waiting for
    // it to become the cheapest.
    if (Holds(open, end)) return true;
  }
  // The open list ran dry. A start that is also the end lands here too: it is closed in the first
  // round and never reopened.
  return false;
}

Box LeagueBattleAStarWrapper::FindMinFOfPoint(const Nodes& open) {
  Box found;
  float least = std::numeric_limits<float>::max();
  for (const Box& node : open) {
    // The strict comparison keeps the earliest opened box among equal costs, and a NaN cost never
    // passes it.
    if (node->F < least) {
      least = node->F;
      found = node;
    }
  }
  // Only a box whose cost the caller left at the float maximum or NaN gets here.
  if (!found) throw support::lang::NullReferenceError("no box of the open list has a usable cost");
  return found;
}

void LeagueBattleAStarWrapper::PointFilter(Nodes& src, const Nodes& closed) {
  std::erase_if(src, [&closed](const Box& box) { return Holds(closed, box); });
}

float LeagueBattleAStarWrapper::CalcG(const LeagueBattleBoxMain& now, const LeagueBattleBoxMain& parent) {
  return GridDistance(now, parent) + parent.G;
}

// H counts grid steps along both axes while G sums straight-line distances: from (1, 2) to (4, 6)
// H is 3 + 4 = 7, though the straight line is 5.
void LeagueBattleAStarWrapper::CalcF(LeagueBattleBoxMain& now, const LeagueBattleBoxMain& end) {
  // In 64 bits: grid places far apart do not overflow.
  now.H = static_cast<float>(std::llabs(static_cast<int64_t>(end.X) - now.X) +
                             std::llabs(static_cast<int64_t>(end.Y) - now.Y));
  const Box parent = now.Parent();
  now.G = parent ? GridDistance(now, *parent) + parent->G : 0;
  now.F = now.G + now.H;
}

}  // namespace HotFix_Vostre::Fight_Hot
