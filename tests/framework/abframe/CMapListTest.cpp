/*
 * Covers two layers: a doubly linked list whose nodes come from a pool shared per value type, and
 * a map list that adds lookup on top and keeps values in order of recency. The most recent value
 * sits at the head and the oldest at the tail, where Back reads and Pop removes. Nodes own their
 * successor and point back with a plain pointer, so links, ends and count must change together.
 * Pool counts show that lists give their nodes back.
 */
#include "framework/abframe/CMapList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "framework/abframe/ClassPoolRegistry.h"
#include "framework/abframe/DoubleLinkList.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::ABFrame::ClassPoolRegistry;
using BrimelFrame::ABFrame::CMapList;
using BrimelFrame::ABFrame::DoubleLinkList;
using BrimelFrame::ABFrame::DoubleLinkListNode;

struct Item {
  std::string name;
};
using ItemRef = std::shared_ptr<Item>;

ItemRef Make(const char* name) { return std::make_shared<Item>(Item{name}); }

// Asking with the lists' own node type and size yields the pool they share, so this reads its
// count without taking a node.
template <class T>
size_t NodePoolCount() {
  return ClassPoolRegistry::GetOrCreateClassPool<DoubleLinkListNode<T>>(DoubleLinkList<T>::kNodePoolSize)->PooledCount();
}

// Head to tail, checking the back links on the way.
std::vector<int> Walk(const DoubleLinkList<int>& list) {
  std::vector<int> values;
  const DoubleLinkListNode<int>* previous = nullptr;
  for (const DoubleLinkListNode<int>* node = list.m_HeadNode.get(); node; node = node->m_NextNode.get()) {
    EXPECT_EQ(node->m_PreNode, previous);
    values.push_back(node->m_CurrentValue);
    previous = node;
  }
  // For an empty list previous is still null, so the tail must be null too.
  EXPECT_EQ(list.m_TailNode, previous);
  EXPECT_EQ(static_cast<size_t>(list.Count()), values.size());
  return values;
}

TEST(DoubleLinkListTest, NodesComeFromTheSharedPoolAndGoBack) {
  DoubleLinkList<int> list;
  EXPECT_EQ(NodePoolCount<int>(), 500u);
  list.AddToTrail(2);
  list.AddToHead(1);
  list.AddToTrail(3);
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(NodePoolCount<int>(), 497u);
  {
    DoubleLinkList<int> other;
    other.AddToHead(9);
  }
  EXPECT_EQ(NodePoolCount<int>(), 497u);  // the destroyed list gave its node back
}

TEST(DoubleLinkListTest, RemoveAndMoveKeepTheEndsRight) {
  DoubleLinkList<int> list;
  auto* only = list.AddToHead(1);
  // A single node is head and tail at once, so its removal must clear both ends.
  list.RemoveNode(only);
  EXPECT_EQ(list.m_HeadNode, nullptr);
  EXPECT_EQ(list.m_TailNode, nullptr);
  EXPECT_EQ(list.Count(), 0);

  list.AddToTrail(1);
  auto* middle = list.AddToTrail(2);
  auto* tail = list.AddToTrail(3);
  list.MoveToHead(tail);
  EXPECT_EQ(Walk(list), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(list.m_TailNode, middle);  // the tail's previous node took its place
  // Moving the current head, or passing null, leaves order and count as they are.
  list.MoveToHead(list.m_HeadNode.get());
  list.MoveToHead(static_cast<DoubleLinkListNode<int>*>(nullptr));
  list.RemoveNode(static_cast<DoubleLinkListNode<int>*>(nullptr));
  EXPECT_EQ(Walk(list), (std::vector<int>{3, 1, 2}));
  list.RemoveNode(list.m_HeadNode.get());
  list.RemoveNode(list.m_TailNode);
  EXPECT_EQ(Walk(list), (std::vector<int>{1}));
}

TEST(DoubleLinkListTest, NodesOfAnotherListAreLeftAlone) {
  DoubleLinkList<int> list;
  DoubleLinkList<int> other;
  list.AddToTrail(1);
  auto* foreign = other.AddToTrail(5);
  other.AddToTrail(6);
  // The node is the head of the other list. Unlinking it through this one would upset the ends and
  // counts of both, so membership is what decides.
  list.RemoveNode(foreign);
  list.MoveToHead(foreign);
  EXPECT_EQ(Walk(list), (std::vector<int>{1}));
  EXPECT_EQ(Walk(other), (std::vector<int>{5, 6}));

  std::shared_ptr<DoubleLinkListNode<int>> held = other.m_HeadNode;
  EXPECT_EQ(list.AddToHead(held), nullptr);  // still in the other list
  auto fresh = std::make_shared<DoubleLinkListNode<int>>();
  fresh->m_CurrentValue = 0;
  // A node that is in no list is accepted even though it was not taken from the pool, and its own
  // address comes back; null signals a refusal.
  EXPECT_EQ(list.AddToHead(fresh), fresh.get());
  EXPECT_EQ(list.AddToHead(std::shared_ptr<DoubleLinkListNode<int>>()), nullptr);
  EXPECT_EQ(Walk(list), (std::vector<int>{0, 1}));
}

TEST(DoubleLinkListTest, ALongListIsReleasedWithoutDeepRecursion) {
  auto list = std::make_unique<DoubleLinkList<int>>();
  // Freeing the head alone would destroy the successors through their owning pointers, nested
  // 200000 deep, and could exhaust the stack. The list therefore has to detach nodes one by one.
  for (int i = 0; i < 200000; ++i) list->AddToHead(i);
  list.reset();
  // The pool ends at 500 although far more nodes were released, so the surplus is not kept in it.
  EXPECT_EQ(NodePoolCount<int>(), 500u);
}

class CMapListTest : public ::testing::Test {
 protected:
  // Inserts log at info level, which must be let through for the message comparison.
  void SetUp() override { MyDebuger::InitLogger(); }
  vostre::test::CapturedLog log;
  ItemRef a = Make("a"), b = Make("b"), c = Make("c");
};

TEST_F(CMapListTest, KeepsValuesInOrderOfRecency) {
  CMapList<Item> list;
  list.InsertToHead(a);
  list.InsertToHead(b);
  list.InsertToHead(c);
  EXPECT_EQ(list.Back(), a);
  // The value is already known, so it moves instead of being added: c, b, a becomes a, c, b and
  // the size stays 3.
  list.InsertToHead(a);
  EXPECT_EQ(list.Back(), b);
  EXPECT_EQ(list.Size(), 3);
  list.InsertToHead(a);  // already the head: only the log line
  EXPECT_EQ(list.m_DLinkList.m_HeadNode->m_CurrentValue, a);
  EXPECT_EQ(log->Texts(engine::LogChannel::Info),
            (std::vector<std::string>{"[MyLog]DoubleLinkListNode Size 1", "[MyLog]DoubleLinkListNode Size 2",
                                      "[MyLog]DoubleLinkListNode Size 3", "[MyLog]DoubleLinkListNode Size 3",
                                      "[MyLog]DoubleLinkListNode Size 3"}));

  // This takes b off the tail and out of the lookup as well, leaving a, c.
  list.Pop();
  EXPECT_FALSE(list.Find(b));
  EXPECT_EQ(list.Back(), c);
  list.Remove(Make("x"));
  EXPECT_EQ(list.Size(), 2);

  EXPECT_TRUE(list.Reflesh(c));
  EXPECT_EQ(list.Back(), a);
  // Reflesh moves a value it knows but, unlike InsertToHead, does not add an unknown one.
  EXPECT_FALSE(list.Reflesh(b));
  EXPECT_EQ(list.Size(), 2);
}

TEST_F(CMapListTest, ClearEmptiesEverythingAndReturnsTheNodes) {
  // The count is taken as a baseline because the pool is shared and outlives a single list.
  const size_t pooled = NodePoolCount<ItemRef>();
  {
    CMapList<Item> list;
    list.InsertToHead(a);
    list.InsertToHead(b);
    EXPECT_EQ(NodePoolCount<ItemRef>(), pooled - 2);
    list.Clear();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Back(), nullptr);
    EXPECT_EQ(list.m_DLinkList.m_HeadNode, nullptr);
    EXPECT_EQ(list.m_DLinkList.m_TailNode, nullptr);
    EXPECT_EQ(NodePoolCount<ItemRef>(), pooled);
    list.Pop();  // empty: nothing

    list.InsertToHead(c);
  }
  EXPECT_EQ(NodePoolCount<ItemRef>(), pooled);  // destroying the map list clears it
  EXPECT_EQ(a.use_count(), 1);                  // returned nodes hold no values
}

TEST_F(CMapListTest, ANullValueRaises) {
  CMapList<Item> list;
  EXPECT_THROW(list.InsertToHead(nullptr), support::lang::ArgumentError);
  EXPECT_THROW(list.Find(nullptr), support::lang::ArgumentError);
  // The rejected insert leaves no entry behind.
  EXPECT_EQ(list.Size(), 0);
}

}  // namespace
