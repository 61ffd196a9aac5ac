/*
 * Checks that a line keeps its points when resized, refuses bad arguments and logs the accepted
 * changes in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LineRenderer;
using engine::LineWrite;
using engine::Vector3;

class LineRendererTest : public ::testing::Test {
 protected:
  vostre::test::TestWorld t;
  // Declared after the world because members are initialised in order, and the object is created
  // in that world.
  engine::Ref<LineRenderer> line = engine::SceneObject::Create("Ray")->AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, ChangingTheCountKeepsThePointsThatStay) {
  line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // Shrinking discards the third point for good: growing again fills with zeros and does not bring
  // back (3, 0, 0).
  line->SetPositionCount(2);
  line->SetPositionCount(4);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST_F(LineRendererTest, RecordsEveryChangeInOrderAndNoRefusedOne) {
  line->SetPositionCount(2);
  line->SetPosition(1, {4, 5, 115});
  // Index 2 is one past the last of two points. Neither refused call may leave an entry in the
  // log.
  EXPECT_THROW(line->SetPosition(2, {}), support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(line->SetPositionCount(-1), support::lang::ArgumentOutOfRangeError);
  // Replacing the points also sets the count to 1, logged as one Positions entry without a
  // separate Count.
  line->SetPositions({{0, 0, 0}});
  const std::vector<LineWrite> expected{{LineWrite::Kind::Count, 2, {}},
                                        {LineWrite::Kind::Position, 1, {4, 5, 115}},
                                        {LineWrite::Kind::Positions, 1, {}}};
  EXPECT_EQ(line->Writes(), expected);
  EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(line->positionCount(), 1);
}

}  // namespace
