/*
 * Tests how a node object turns its child handles into path entries. Each entry pairs the node's
 * world position with the world position of one handle, and BezierData strings these entries
 * together in node order. The other tests change the handles through the component and then look
 * at the children themselves: their local positions, names and number.
 */
#include "framework/tool/BezierNodeObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "framework/tool/BezierData.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::BezierData;
using BrimelFrame::Tool::BezierNode;
using BrimelFrame::Tool::BezierNodeObject;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class BezierNodeObjectTest : public ::testing::Test {
 protected:
  // Members are built before the constructor's body runs, so the test world and its log exist by
  // the time the logger is set up.
  BezierNodeObjectTest() { MyDebuger::InitLogger(); }

  // A node object at position with one child handle per offset (local positions).
  Ref<BezierNodeObject> Node(const char* name, Vector3 position, const std::vector<Vector3>& handles) {
    // The component is added last, when the handles are already children. Each handle gets its
    // parent before its local position, so that the offset counts from the node.
    auto object = SceneObject::Create(name);
    object->transform()->SetPosition(position);
    for (const Vector3 offset : handles) {
      auto handle = SceneObject::Create(std::string(name) + "-handle");
      handle->transform()->SetParent(object->transform());
      handle->transform()->SetLocalPosition(offset);
    }
    return object->AddComponent<BezierNodeObject>();
  }

  static std::vector<std::string> ChildNames(const Ref<BezierNodeObject>& node) {
    std::vector<std::string> names;
    const Ref<Transform>& t = node->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->GetName());
    return names;
  }

  vostre::test::TestWorld test;
};

TEST_F(BezierNodeObjectTest, NodesPairThePositionWithEachHandle) {
  auto bare = Node("bare", {1, 2, 3}, {});
  EXPECT_FALSE(bare->BezierOffset1());
  // Without a handle the whole entry is zero, even the position, although the node stands at (1,
  // 2, 3).
  const BezierNode none = bare->GetBezierNode1();
  EXPECT_EQ(none.nodePos, Vector3::Zero());
  EXPECT_EQ(none.nodeOffset, Vector3::Zero());

  auto middle = Node("B", {5, 0, 5}, {{-2, 0, 0}, {2, 0, 0}});
  const BezierNode second = middle->GetBezierNode2();
  // The handle is given in world space: (5, 0, 5) plus the local offset (2, 0, 0) is (7, 0, 5).
  // The call also leaves the result in the bezierNode2 field.
  EXPECT_EQ(second.nodePos, Vector3(5, 0, 5));
  EXPECT_EQ(second.nodeOffset, Vector3(7, 0, 5));
  EXPECT_EQ(middle->bezierNode2.nodeOffset, Vector3(7, 0, 5));
  EXPECT_EQ(middle->GetBezierNode1().nodeOffset, Vector3(3, 0, 5));
}

TEST_F(BezierNodeObjectTest, PathDataTakesOneEntryPerHandle) {
  const std::vector<Ref<BezierNodeObject>> nodes{Node("A", {0, 0, 0}, {{0, 0, 2}}),
                                                 Node("B", {5, 0, 5}, {{-2, 0, 0}, {2, 0, 0}}),
                                                 Node("C", {10, 0, 0}, {{0, 0, 2}})};
  const auto data = BezierData::CreateWithNodeObjects(nodes);
  EXPECT_EQ(data->accuracy, 10);
  // 1 + 2 + 1 handles make four entries, with B in twice, once per handle. Entries 0 and 1 form
  // segment 0, entries 2 and 3 segment 1, so there is no segment 2.
  ASSERT_EQ(data->bezierNodes.size(), 4u);
  const Vector3 positions[] = {{0, 0, 0}, {5, 0, 5}, {5, 0, 5}, {10, 0, 0}};
  const Vector3 handles[] = {{0, 0, 2}, {3, 0, 5}, {7, 0, 5}, {10, 0, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(data->bezierNodes[i].nodePos, positions[i]) << i;
    EXPECT_EQ(data->bezierNodes[i].nodeOffset, handles[i]) << i;
  }
  EXPECT_TRUE(data->GetBezierDatas(1).has_value());
  EXPECT_FALSE(data->GetBezierDatas(2).has_value());

  // The vector still refers to the destroyed B, which raises an error and is not passed over.
  engine::Object::DestroyImmediate(nodes[1]->sceneObject());
  EXPECT_THROW(data->SetBezierNode(nodes), support::lang::NullReferenceError);
}

TEST_F(BezierNodeObjectTest, OffsetInfoMovesTheChosenHandle) {
  auto node = Node("B", {5, 0, 5}, {{-2, 0, 0}, {2, 0, 0}});
  // Without an index the first handle moves. 7 reaches the second one, as does 1 further down.
  node->SetNodeOffsetInfo({0, 1, 0});
  node->SetNodeOffsetInfo({0, 0, 4}, 7);
  EXPECT_EQ(node->BezierOffset1()->localPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(node->BezierOffset2()->localPosition(), Vector3(0, 0, 4));

  auto end = Node("C", {10, 0, 0}, {{0, 0, 2}});
  // An end node has no second handle, so the call logs the index and leaves the first handle where
  // it was.
  end->SetNodeOffsetInfo({9, 9, 9}, 1);
  EXPECT_EQ(test.log->Texts(engine::LogChannel::Error), std::vector<std::string>{"[MyLog]SetNodeOffsetInfo 偏移节点不存在 1"});
  EXPECT_EQ(end->BezierOffset1()->localPosition(), Vector3(0, 0, 2));
}

TEST_F(BezierNodeObjectTest, MiddleNodeGetsTwoHandlesAndAnEndNodeKeepsOne) {
  auto node = Node("N", {0, 0, 0}, {});
  node->SetIsMiddleNode(true);
  EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"offset1", "offset2"}));
  EXPECT_EQ(node->BezierOffset1()->localPosition(), Vector3(0, 0, 3));
  // Kept in a variable to show further down that the handle object itself is destroyed, not just
  // detached: the reference then tests as false.
  const Ref<Transform> second = node->BezierOffset2();
  EXPECT_EQ(second->localPosition(), Vector3(0, 0, -3));

  // Repeating the call must not add handles beyond the two.
  node->SetIsMiddleNode(true);  // has both already
  EXPECT_EQ(ChildNames(node).size(), 2u);

  node->SetIsMiddleNode(false);
  EXPECT_EQ(ChildNames(node), std::vector<std::string>{"offset1"});
  EXPECT_FALSE(second);
  EXPECT_FALSE(node->BezierOffset2());  // the kept handle reads as missing
  EXPECT_TRUE(node->BezierOffset1());
}

TEST_F(BezierNodeObjectTest, EndNodeDropsEveryChildAfterTheFirst) {
  auto node = Node("N", {0, 0, 0}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  node->SetIsMiddleNode(false);
  ASSERT_EQ(ChildNames(node).size(), 1u);
  // The offset (1, 0, 0) shows that the child kept is the first one and not a newly made handle.
  EXPECT_EQ(node->BezierOffset1()->localPosition(), Vector3(1, 0, 0));
}

}  // namespace
