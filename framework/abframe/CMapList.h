#pragma once
// A recency list of shared values with constant-time access by identity: the head is the value
// inserted or refreshed last, the tail the one left longest. Destroying the map list gives every node
// back to the node pool. A null value raises ArgumentError, as a null key does in the managed map.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/MyDebuger.h"
#include "framework/abframe/DoubleLinkList.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {

template <class T>
class CMapList {
 public:
  using Value = std::shared_ptr<T>;
  using Node = DoubleLinkListNode<Value>;

  CMapList() = default;
  CMapList(const CMapList&) = delete;
  CMapList& operator=(const CMapList&) = delete;
  ~CMapList() { Clear(); }

  // A held value moves to the head; a new one gets a new head node.
  void InsertToHead(const Value& t) {
    Required(t);
    auto found = m_findNodeDic.find(t.get());
    if (found != m_findNodeDic.end()) {
      m_DLinkList.MoveToHead(found->second);
    } else {
      m_findNodeDic.emplace(t.get(), m_DLinkList.AddToHead(t));
    }
    MyDebuger::LogFormat("DoubleLinkListNode Size {0}", Size());
  }

  // Removes the tail value, if any.
  void Pop() {
    if (m_DLinkList.m_TailNode) Remove(Value(m_DLinkList.m_TailNode->m_CurrentValue));
  }

  // A value that is not held is ignored.
  void Remove(const Value& t) {
    Required(t);
    auto found = m_findNodeDic.find(t.get());
    if (found == m_findNodeDic.end()) return;
    Node* node = found->second;
    m_findNodeDic.erase(found);
    m_DLinkList.RemoveNode(node);
  }

  void Clear() {
    while (m_DLinkList.m_TailNode) Pop();
  }

  // The tail value, or null.
  Value Back() const { return m_DLinkList.m_TailNode ? m_DLinkList.m_TailNode->m_CurrentValue : nullptr; }

  int32_t Size() const { return static_cast<int32_t>(m_findNodeDic.size()); }

  bool Find(const Value& t) const {
    Required(t);
    return m_findNodeDic.count(t.get()) != 0;
  }

  // True when the value is held; it then moves to the head.
  bool Reflesh(const Value& t) {
    Required(t);
    auto found = m_findNodeDic.find(t.get());
    if (found == m_findNodeDic.end()) return false;
    m_DLinkList.MoveToHead(found->second);
    return true;
  }

  DoubleLinkList<Value> m_DLinkList;

 private:
  static void Required(const Value& t) {
    if (!t) throw support::lang::ArgumentError("Value cannot be null.");
  }

  std::unordered_map<const T*, Node*> m_findNodeDic;
};

}  // namespace BrimelFrame::ABFrame
