#pragma once
// A node of DoubleLinkList. Each node owns the one after it; the list owns its head. The owner tag
// lets a list refuse nodes that it does not hold.

#include <memory>

namespace BrimelFrame::ABFrame {

template <class T>
class DoubleLinkList;

template <class T>
class DoubleLinkListNode {
 public:
  DoubleLinkListNode* m_PreNode = nullptr;
  std::shared_ptr<DoubleLinkListNode> m_NextNode;
  T m_CurrentValue{};

  // The list that holds the node; null while it is free.
  const void* Owner() const { return m_Owner; }

 private:
  friend class DoubleLinkList<T>;
  const void* m_Owner = nullptr;
};

}  // namespace BrimelFrame::ABFrame
