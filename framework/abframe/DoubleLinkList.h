#pragma once
// A doubly linked list whose nodes come from the shared node pool of the record-pool registry (500
// nodes made on the first request for T). Every operation is constant time. A node that belongs to
// another list, or to none, is ignored by RemoveNode and MoveToHead, and a node already in a list is
// refused by AddToHead and AddToTrail: such a call would otherwise corrupt both lists. Main thread
// only.

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/abframe/ClassObjectPool.h"
#include "framework/abframe/ClassPoolRegistry.h"
#include "framework/abframe/DoubleLinkListNode.h"

namespace BrimelFrame::ABFrame {

template <class T>
class DoubleLinkList {
 public:
  using Node = DoubleLinkListNode<T>;

  static constexpr int32_t kNodePoolSize = 500;

  DoubleLinkList() : m_DoubleLineNodePool(ClassPoolRegistry::GetOrCreateClassPool<Node>(kNodePoolSize)) {}
  DoubleLinkList(const DoubleLinkList&) = delete;
  DoubleLinkList& operator=(const DoubleLinkList&) = delete;
  // Gives every node back to the pool, one at a time (no deep recursion on long lists).
  ~DoubleLinkList() {
    while (m_HeadNode) RemoveNode(m_HeadNode.get());
  }

  Node* AddToHead(T t) { return AddToHead(NewNode(std::move(t))); }

  // Null for a null node or one that is in a list already.
  Node* AddToHead(std::shared_ptr<Node> node) {
    if (!node || node->m_Owner != nullptr) return nullptr;
    node->m_Owner = this;
    node->m_PreNode = nullptr;
    if (!m_HeadNode) {
      node->m_NextNode.reset();
      m_TailNode = node.get();
    } else {
      node->m_NextNode = std::move(m_HeadNode);
      node->m_NextNode->m_PreNode = node.get();
    }
    m_HeadNode = std::move(node);
    ++m_Count;
    return m_HeadNode.get();
  }

  Node* AddToTrail(T t) { return AddToTrail(NewNode(std::move(t))); }

  Node* AddToTrail(std::shared_ptr<Node> node) {
    if (!node || node->m_Owner != nullptr) return nullptr;
    node->m_Owner = this;
    node->m_NextNode.reset();
    Node* added = node.get();
    if (!m_TailNode) {
      node->m_PreNode = nullptr;
      m_HeadNode = std::move(node);
    } else {
      node->m_PreNode = m_TailNode;
      m_TailNode->m_NextNode = std::move(node);
    }
    m_TailNode = added;
    ++m_Count;
    return added;
  }

  // Unlinks the node, clears it and gives it back to the node pool.
  void RemoveNode(Node* node) {
    if (!Holds(node)) return;
    std::shared_ptr<Node>& link = OwningLink(node);
    std::shared_ptr<Node> self = std::move(link);
    link = std::move(self->m_NextNode);
    if (link) link->m_PreNode = node->m_PreNode;
    if (m_TailNode == node) m_TailNode = node->m_PreNode;
    node->m_PreNode = nullptr;
    node->m_Owner = nullptr;
    node->m_CurrentValue = T{};
    m_DoubleLineNodePool->Recycle(std::move(self));
    --m_Count;
  }
  void RemoveNode(const std::shared_ptr<Node>& node) { RemoveNode(node.get()); }

  // Nothing for the head itself or a node without neighbours.
  void MoveToHead(Node* node) {
    if (!Holds(node) || node == m_HeadNode.get()) return;
    if (node->m_PreNode == nullptr && !node->m_NextNode) return;
    Node* previous = node->m_PreNode;
    std::shared_ptr<Node> self = std::move(previous->m_NextNode);
    previous->m_NextNode = std::move(self->m_NextNode);
    if (previous->m_NextNode) {
      previous->m_NextNode->m_PreNode = previous;
    } else {
      m_TailNode = previous;
    }
    self->m_PreNode = nullptr;
    self->m_NextNode = std::move(m_HeadNode);
    self->m_NextNode->m_PreNode = self.get();
    m_HeadNode = std::move(self);
  }
  void MoveToHead(const std::shared_ptr<Node>& node) { MoveToHead(node.get()); }

  int32_t Count() const { return m_Count; }

  std::shared_ptr<Node> m_HeadNode;
  Node* m_TailNode = nullptr;

 protected:
  std::shared_ptr<ClassObjectPool<Node>> m_DoubleLineNodePool;

 private:
  std::shared_ptr<Node> NewNode(T t) {
    std::shared_ptr<Node> node = m_DoubleLineNodePool->Spwan(true);
    node->m_PreNode = nullptr;
    node->m_NextNode.reset();
    node->m_CurrentValue = std::move(t);
    return node;
  }

  bool Holds(const Node* node) const { return node != nullptr && node->m_Owner == this; }

  // The pointer that keeps the node alive: its previous node's next link, or the head.
  std::shared_ptr<Node>& OwningLink(Node* node) { return node->m_PreNode ? node->m_PreNode->m_NextNode : m_HeadNode; }

  int32_t m_Count = 0;
};

}  // namespace BrimelFrame::ABFrame
