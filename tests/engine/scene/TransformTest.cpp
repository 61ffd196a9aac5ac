/*
 * Checks how local and world values of transforms are converted along a parent chain, and how the
 * hierarchy itself behaves: sibling order, path lookup, refused parents and inherited activity.
 * Fixed numbers cover the simple cases. The parameterised test then compares the same operations
 * with the transform's matrices for chains that are hard to invert.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class TransformTest : public ::testing::Test {
 protected:
  Ref<Transform> Make(const char* name) { return SceneObject::Create(name)->transform(); }

  // A parent at (10, 0, 0), turned 90 degrees about +Y, scaled by 2.
  Ref<Transform> TurnedParent() {
    auto parent = Make("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    parent->SetLocalScale({2, 2, 2});
    return parent;
  }

  vostre::test::TestWorld t;
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  auto parent = TurnedParent();
  auto child = Make("Child");
  child->SetParent(parent, false);
  child->SetLocalPosition({0, 0, 1});
  // Forward turned to right, doubled, then moved.
  EXPECT_EQ(child->position(), Vector3(12, 0, 0));
  EXPECT_EQ(child->lossyScale(), Vector3(2, 2, 2));
  EXPECT_EQ(child->forward(), Vector3::Right());
  EXPECT_EQ(child->InverseTransformPoint({12, 0, 0}), Vector3::Zero());

  // Setting a world position runs the chain backwards: minus the parent's position leaves (0, 0,
  // -4), turning back by 90 degrees gives (4, 0, 0), and halving gives (2, 0, 0).
  child->SetPosition({10, 0, -4});
  EXPECT_EQ(child->localPosition(), Vector3(2, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
  auto child = Make("Child");
  child->SetLocalPosition({10, 0, 2});
  child->SetLocalScale({4, 4, 4});
  // Keeping world values rewrites the local ones: the offset (0, 0, 2) turns back to (-2, 0, 0)
  // and halves to (-1, 0, 0), while scale 4 under a parent of 2 becomes 2.
  child->SetParent(TurnedParent(), true);
  EXPECT_EQ(child->position(), Vector3(10, 0, 2));
  EXPECT_TRUE(child->rotation() == Quaternion::Identity());
  EXPECT_EQ(child->lossyScale(), Vector3(4, 4, 4));
  EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(child->localPosition(), Vector3(-1, 0, 0));

  auto other = Make("Other");
  other->SetLocalPosition({1, 2, 3});
  other->SetParent(child, false);
  EXPECT_EQ(other->localPosition(), Vector3(1, 2, 3));
  // An empty reference means the root. Under a child at (10, 0, 2) with scale 4, the local (1, 2,
  // 3) stands at (10 + 4, 0 + 8, 2 + 12), and that becomes its new local position.
  other->SetParent(Ref<Transform>(), true);
  EXPECT_EQ(other->localPosition(), Vector3(14, 8, 14)) << "back at the root with its world position";
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndNewOnesGoLast) {
  auto parent = Make("Parent");
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  for (const auto& child : {a, b, c}) child->SetParent(parent);
  ASSERT_EQ(parent->childCount(), 3);
  EXPECT_TRUE(parent->GetChild(2) == c);
  // The order goes from a, b, c to c, a, b, and moving a to the end then gives c, b, a.
  c->SetAsFirstSibling();
  EXPECT_TRUE(parent->GetChild(0) == c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_TRUE(parent->GetChild(2) == a);
  EXPECT_THROW(parent->GetChild(3), support::lang::ArgumentOutOfRangeError);
  EXPECT_TRUE(a->root() == parent);
  EXPECT_TRUE(a->IsChildOf(parent));
  // A transform counts as a child of itself, which callers walking a subtree have to allow for.
  EXPECT_TRUE(parent->IsChildOf(parent));
}

TEST_F(TransformTest, FindFollowsARelativePath) {
  auto panel = Make("UpdatePanel");
  auto title = Make("TitleBack");
  auto text = Make("Title_Txt");
  title->SetParent(panel);
  text->SetParent(title);
  EXPECT_TRUE(panel->Find("TitleBack/Title_Txt") == text);
  // Names are matched with their case, and a path with a trailing slash finds nothing.
  EXPECT_FALSE(panel->Find("titleback"));
  EXPECT_FALSE(panel->Find("TitleBack/"));
}

TEST_F(TransformTest, AParentInsideTheOwnSubtreeIsRefused) {
  auto parent = Make("P");
  auto child = Make("C");
  child->SetParent(parent);
  // Would close a loop in the hierarchy. The call logs one error and leaves both parents as they
  // were; it does not throw.
  parent->SetParent(child);
  EXPECT_TRUE(child->parent() == parent);
  EXPECT_FALSE(parent->parent());
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error).size(), 1u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  auto parent = Make("P");
  parent->sceneObject()->SetActive(false);
  auto child = Make("C");
  child->SetParent(parent);
  EXPECT_FALSE(child->sceneObject()->activeInHierarchy());
  // Reparenting changes only the inherited state. The child's own flag stays on, so it becomes
  // active again as soon as it leaves the inactive parent.
  EXPECT_TRUE(child->sceneObject()->activeSelf());
  child->SetParent(Ref<Transform>());
  EXPECT_TRUE(child->sceneObject()->activeInHierarchy());
}

TEST_F(TransformTest, DirectionSettersKeepTheRotationForAZeroVector) {
  auto turned = Make("T");
  turned->SetUp(Vector3::Right());
  EXPECT_EQ(turned->up(), Vector3::Right());
  const Quaternion before = turned->rotation();
  turned->SetUp(Vector3::Zero());
  turned->SetForward(Vector3::Zero());
  // Looking at its own position gives a zero direction, which names no rotation, so this counts as
  // a third zero vector.
  turned->LookAt(turned->position());
  EXPECT_TRUE(turned->rotation() == before);
  turned->LookAt(Vector3(0, 0, -5));
  EXPECT_EQ(turned->forward(), Vector3::Back());
}

// Moving between parents and setting world positions must agree with the matrices, whatever the
// chain holds: non-uniform scales, a rotation off unit length, a zero scale (no inverse exists).
struct ChainCase {
  const char* name;
  // The upper transform is the root of the chain and the lower one its child; the moved object
  // ends up below both.
  Quaternion upperRotation;
  Vector3 upperScale;
  Quaternion lowerRotation;
  Vector3 lowerScale;
};

class TransformChainTest : public TransformTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TransformChainTest, WorldPositionsAgreeWithTheMatrices) {
  const ChainCase& chain = GetParam();
  auto upper = Make("Upper");
  upper->SetLocalPosition({3, -2, 5});
  upper->SetLocalRotation(chain.upperRotation);
  upper->SetLocalScale(chain.upperScale);
  auto lower = Make("Lower");
  lower->SetParent(upper, false);
  lower->SetLocalPosition({-1, 4, 2});
  lower->SetLocalRotation(chain.lowerRotation);
  lower->SetLocalScale(chain.lowerScale);

  auto moved = Make("Moved");
  // Still without a parent here, so these local values are also the world values that the move has
  // to keep.
  moved->SetLocalPosition({7, 1, -3});
  moved->SetLocalRotation(Quaternion::Euler(5, 10, 15));
  moved->SetLocalScale({2, 3, 4});
  moved->SetParent(lower, true);
  EXPECT_TRUE(moved->rotation() == Quaternion::Euler(5, 10, 15));
  // A chain flattened in y has a world scale of 0 there whatever the local scale is, so the old
  // scale cannot be kept and is not checked.
  if (lower->lossyScale().y != 0) {
    EXPECT_EQ(moved->lossyScale(), Vector3(2, 3, 4));
  }
  EXPECT_EQ(moved->localPosition(), lower->worldToLocalMatrix().MultiplyPoint3x4({7, 1, -3}));
  // Compared with the matrix result and not with (7, 1, -3), because a flattened chain cannot
  // bring the old height back.
  EXPECT_EQ(moved->position(), lower->localToWorldMatrix().MultiplyPoint3x4(moved->localPosition()));

  // Setting a position below an existing parent must give the same local value as the matrix, just
  // as reparenting did.
  moved->SetPosition({-6, 2, 9});
  EXPECT_EQ(moved->localPosition(), lower->worldToLocalMatrix().MultiplyPoint3x4({-6, 2, 9}));
}

// The OffUnitLength rotation has a squared length of 0.09 + 0.16 + 0.01 + 1.21 = 1.47, so code
// that assumes unit length would disagree with the matrices. In ZeroScale the upper y scale of 0
// flattens everything below it. The case names become part of the test names, so they have to be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Chains, TransformChainTest,
    ::testing::Values(
        ChainCase{"PlainOffsets", Quaternion::Identity(), {1, 1, 1}, Quaternion::Identity(), {1, 1, 1}},
        ChainCase{"PlainOverTurned", Quaternion::Euler(0, 90, 0), {1, 2, 1}, Quaternion::Identity(), {1, 1, 1}},
        ChainCase{"Turned", Quaternion::Euler(30, 45, 60), {2, 2, 2}, Quaternion::AngleAxis(90, Vector3::Up()), {1, 1, 1}},
        ChainCase{"NonUniform", Quaternion::Euler(10, -70, 25), {1, 3, 0.5f}, Quaternion::Euler(80, 5, -40),
                  {0.25f, 2, 4}},
        ChainCase{"OffUnitLength", Quaternion(0.3f, 0.4f, 0.1f, 1.1f), {1, 1, 1}, Quaternion::Identity(), {2, 1, 1}},
        ChainCase{"ZeroScale", Quaternion::Identity(), {1, 0, 1}, Quaternion::Euler(0, 90, 0), {1, 1, 1}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

}  // namespace
