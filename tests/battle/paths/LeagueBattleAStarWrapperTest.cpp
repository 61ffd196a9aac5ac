#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/paths/LeagueBattleAStarWrapper.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using HotFix_Vostre::Fight_Hot::LeagueBattleAStarWrapper;
using HotFix_Vostre::Fight_Hot::LeagueBattleBoard;
using Box = std::shared_ptr<LeagueBattleBoxMain>;

constexpr int32_t kRow = 5;

// A 5 x 5 board: box r * 5 + c is named "r,c", stands at (c, 0, r) one unit apart, X = c, Y = r,
// and every box can be stood on.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    for (int32_t id = 0; id < kRow * kRow; ++id) {
      auto box = std::make_shared<LeagueBattleBoxMain>();
      box->IdInMap = id;
      box->IsStand = 1;
      box->X = id % kRow;
      box->Y = id / kRow;
      box->m_Obj = engine::SceneObject::Create(std::to_string(box->Y) + "," + std::to_string(box->X));
      box->m_Obj->transform()->SetPosition({static_cast<float>(box->X), 0, static_cast<float>(box->Y)});
      board.add(id, box);
    }
  }

  std::vector<int32_t> Near(int32_t cur, float raudios = 1) const {
    return Finder().GetNearMoveBoxIds(raudios, cur, 1, kRow, board);
  }
  bool Find(int32_t from, int32_t to) const {
    return Finder().FindPath(board.at(from), board.at(to), 1, 0, 1, kRow, board);
  }
  // The ids from the end back along the parents to the start.
  std::vector<int32_t> Path(int32_t from, int32_t to) const {
    std::vector<int32_t> ids;
    for (Box box = board.at(to); box; box = box->Parent()) {
      ids.push_back(box->IdInMap);
      if (box == board.at(from) || ids.size() > board.size()) break;
    }
    return ids;
  }
  static const LeagueBattleAStarWrapper& Finder() { return LeagueBattleAStarWrapper::Instance(); }

  vostre::test::TestWorld t;
  LeagueBattleBoard board;
};

// Ids 0, 1 and 13 have rows within one of row 1 but lie outside the window of 7 +- 5.
TEST_F(BoardTest, TheScanWindowIsOneRowOfIdsEachWay) {
  EXPECT_EQ(Near(7, 100), (std::vector<int32_t>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Near(0, 100), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Near(24, 100), (std::vector<int32_t>{19, 20, 21, 22, 23}));
}

TEST_F(BoardTest, NeighboursAreTheCloseBoxesThatCanBeStoodOn) {
  EXPECT_EQ(Near(7), (std::vector<int32_t>{2, 6, 8, 12}));  // diagonals are 1.41 away
  board.at(6)->IsStand = 0;
  board.at(8)->IsStand = 2;  // let through by the scan, not by the search
  EXPECT_EQ(Near(7), (std::vector<int32_t>{2, 8, 12}));
  // A box in a row more than one away is no neighbour, however close.
  board.at(9)->m_Obj->SetName("3,4");
  board.at(9)->m_Obj->transform()->SetPosition({2.5f, 0, 1});
  EXPECT_EQ(Near(7), (std::vector<int32_t>{2, 8, 12}));
}

// The reach is (0.3 + 1) x raudios in single precision: exactly at it counts, a hair beyond not.
TEST_F(BoardTest, TheReachIsComparedInSinglePrecision) {
  for (const float raudios : {1.0f, 2.5f, 7.3f}) {
    SCOPED_TRACE(raudios);
    const float edge = (0.3f + 1.0f) * raudios;
    board.at(7)->m_Obj->transform()->SetPosition({0, 0, 0});
    board.at(8)->m_Obj->transform()->SetPosition({edge, 0, 0});
    for (int32_t id = 0; id < kRow * kRow; ++id) {
      if (id != 7 && id != 8) board.at(id)->m_Obj->transform()->SetPosition({100, 0, 0});
    }
    EXPECT_EQ(Near(7, raudios), (std::vector<int32_t>{8}));
    board.at(8)->m_Obj->transform()->SetPosition({std::nextafter(edge, INFINITY), 0, 0});
    EXPECT_TRUE(Near(7, raudios).empty());
  }
}

TEST_F(BoardTest, TheRowIsTheNumberBeforeTheFirstComma) {
  struct Case {
    std::string name;
    int32_t row;
  };
  for (const Case& test : {Case{"3,4", 3}, Case{"12", 12}, Case{" -2 ,x,y", -2}, Case{"+7,", 7}}) {
    board.at(0)->m_Obj->SetName(test.name);
    EXPECT_EQ(LeagueBattleAStarWrapper::RowOf(*board.at(0)), test.row) << test.name;
  }
}

TEST_F(BoardTest, ABadRowOrAMissingIdReachesTheCaller) {
  board.at(8)->m_Obj->SetName("x,3");
  EXPECT_THROW(Near(7), support::lang::FormatError);
  board.at(8)->m_Obj->SetName("99999999999,3");
  EXPECT_THROW(Near(7), support::lang::OverflowError);
  board.at(8)->m_Obj->SetName("1,3");
  board.erase(10);
  EXPECT_THROW(Near(7), support::lang::KeyNotFoundError);
  EXPECT_THROW(Find(0, 24), support::lang::KeyNotFoundError);  // the search meets the gap on its way
}

TEST_F(BoardTest, ThePathAlongARowIsTheStraightOne) {
  ASSERT_TRUE(Find(0, 4));
  EXPECT_EQ(Path(0, 4), (std::vector<int32_t>{4, 3, 2, 1, 0}));
}

TEST_F(BoardTest, ThePathAcrossTheBoardTakesUnitSteps) {
  ASSERT_TRUE(Find(0, 24));
  const std::vector<int32_t> path = Path(0, 24);
  ASSERT_EQ(path.size(), 9u);  // eight steps: the Manhattan distance
  EXPECT_EQ(path.back(), 0);
  for (size_t i = 1; i < path.size(); ++i) {
    const Box a = board.at(path[i - 1]);
    const Box b = board.at(path[i]);
    EXPECT_EQ(std::abs(a->X - b->X) + std::abs(a->Y - b->Y), 1) << path[i - 1] << " to " << path[i];
  }
}

// From 0 to 6, boxes 1 and 5 both cost 2: box 1 came first, so it is expanded first and reaches 6.
TEST_F(BoardTest, OfEqualCostsTheBoxAddedFirstIsExpandedFirst) {
  ASSERT_TRUE(Find(0, 6));
  EXPECT_EQ(Path(0, 6), (std::vector<int32_t>{6, 1, 0}));
  EXPECT_EQ(board.at(1)->F, 2);
  EXPECT_EQ(board.at(5)->F, 2);
}

TEST_F(BoardTest, NoPathThroughAWallNorFromABoxToItself) {
  for (int32_t row = 0; row < kRow; ++row) board.at(row * kRow + 2)->IsStand = 0;
  EXPECT_FALSE(Find(0, 4));
  EXPECT_FALSE(Find(0, 0));
  EXPECT_TRUE(Find(0, 20));
}

// The search finds a box's id by its object's name: the last board entry with that name, in the
// order the board was filled. Box 24 named like box 20 stands in for it when it was added later.
TEST_F(BoardTest, AnExpandedBoxIsFoundByNameInTheOrderTheBoardWasFilled) {
  board.at(24)->m_Obj->SetName("4,0");
  ASSERT_TRUE(Find(20, 23));  // box 20 expanded as if it were 24: 23 is a neighbour at once
  EXPECT_EQ(board.at(23)->Parent(), board.at(20));

  LeagueBattleBoard reversed;
  for (int32_t id = kRow * kRow - 1; id >= 0; --id) {
    auto& box = board.at(id);
    box->SetParent(nullptr);
    box->F = box->G = box->H = 0;
    reversed.add(id, box);
  }
  ASSERT_TRUE(Finder().FindPath(reversed.at(20), reversed.at(23), 1, 0, 1, kRow, reversed));
  EXPECT_EQ(reversed.at(23)->Parent(), reversed.at(22));  // box 20 is itself now: along the row
}

TEST_F(BoardTest, NothingIsResetBeforeASearch) {
  ASSERT_TRUE(Find(0, 4));
  ASSERT_TRUE(Find(4, 0));
  EXPECT_EQ(board.at(4)->Parent(), board.at(3));  // the start keeps the parent of the first search
  EXPECT_EQ(Path(4, 0).back(), 4);
}

TEST(LeagueBattleAStarWrapperTest, OneFinderServesTheWholeRun) {
  EXPECT_EQ(&LeagueBattleAStarWrapper::Instance(), &LeagueBattleAStarWrapper::Instance());
}

}  // namespace
