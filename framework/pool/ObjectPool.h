#pragma once
// A stack pool with get and release actions. Releasing the object that is already on top of the
// stack is an error: it is logged and the object is not pushed again, so it can never be handed out
// twice. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/MyDebuger.h"

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(const std::shared_ptr<T>&)>;

  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  std::shared_ptr<T> Get() {
    std::shared_ptr<T> element;
    if (m_Stack.empty()) {
      element = std::make_shared<T>();
      ++m_countAll;
    } else {
      element = std::move(m_Stack.back());
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(element);
    return element;
  }

  void Release(std::shared_ptr<T> element) {
    if (!m_Stack.empty() && m_Stack.back() == element) {
      MyDebuger::LogError("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(std::move(element));
  }

  int32_t countAll() const { return m_countAll; }
  int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }
  int32_t countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<std::shared_ptr<T>> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  int32_t m_countAll = 0;
};
