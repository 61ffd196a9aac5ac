#pragma once
// A bounded stack pool with a use counter: at most m_Size objects are kept, the rest dropped.
// Engine objects need the constructor function; without one Get hands out an empty handle, as
// constructing a component by itself gives no live object. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/architecture/PoolHandle.h"
#include "support/lang/Format.h"
#include "support/lang/TypeName.h"

namespace BrimelFrame {

template <class T>
class SimpleObjPool {
 public:
  using Handle = PoolHandle<T>;
  using ResetAction = std::function<void(const Handle&)>;
  using Constructor = std::function<Handle()>;

  explicit SimpleObjPool(int32_t max = 5, ResetAction actionOnReset = nullptr, Constructor ctor = nullptr)
      : m_ctor(std::move(ctor)), m_OnRecycle(std::move(actionOnReset)), m_Size(max) {
    if (max > 0) m_Stack.reserve(static_cast<std::size_t>(max));
  }

  // From the stack, else from the constructor function, else T's default constructor.
  Handle Get() {
    Handle item;
    if (!m_Stack.empty()) {
      item = std::move(m_Stack.back());
      m_Stack.pop_back();
    } else if (m_ctor) {
      item = m_ctor();
    } else if constexpr (!kIsEngineObject<T>) {
      static_assert(std::is_default_constructible_v<T>, "without a constructor function T needs a default one");
      item = std::make_shared<T>();
    }
    ++m_UsedCount;
    return item;
  }

  void Recycle(Handle item) {
    if (m_OnRecycle) m_OnRecycle(item);
    if (static_cast<int64_t>(m_Stack.size()) < m_Size) m_Stack.push_back(std::move(item));
    --m_UsedCount;
  }

  void Purge() {}

  // How many objects wait in the stack; a recycle when it holds the maximum drops the object.
  int32_t restInPool() const { return static_cast<int32_t>(m_Stack.size()); }
  int32_t maxSize() const { return m_Size; }

  std::string ToString() const {
    return support::lang::Format("SimpleObjPool: item=[{0}], inUse=[{1}], restInPool=[{2}/{3}] ",
                                 support::lang::TypeName<T>(), m_UsedCount, static_cast<int32_t>(m_Stack.size()),
                                 m_Size);
  }

 private:
  std::vector<Handle> m_Stack;
  Constructor m_ctor;
  ResetAction m_OnRecycle;
  int32_t m_Size = 5;
  int32_t m_UsedCount = 0;
};

}  // namespace BrimelFrame
