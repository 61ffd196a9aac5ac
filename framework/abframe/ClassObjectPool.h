#pragma once
// A bounded pool of plain records, filled up to its limit when made. Records are shared objects so
// that identity survives a trip through the pool; callers reset a record's fields before they hand it
// back. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace BrimelFrame::ABFrame {

template <class T>
class ClassObjectPool {
 public:
  // maxcount <= 0: no limit and nothing made up front.
  explicit ClassObjectPool(int32_t maxcount) : m_maxCount(maxcount) {
    if (maxcount <= 0) return;
    m_Pool.reserve(static_cast<std::size_t>(maxcount));
    for (int32_t i = 0; i < maxcount; ++i) m_Pool.push_back(std::make_shared<T>());
  }

  ClassObjectPool(const ClassObjectPool&) = delete;
  ClassObjectPool& operator=(const ClassObjectPool&) = delete;

  // Null when the pool is empty and creating was not allowed; that refusal is not counted.
  std::shared_ptr<T> Spwan(bool createIfPoolEmpty) {
    std::shared_ptr<T> record;
    if (!m_Pool.empty()) {
      record = std::move(m_Pool.back());
      m_Pool.pop_back();
      if (!record && createIfPoolEmpty) record = std::make_shared<T>();
    } else {
      if (!createIfPoolEmpty) return nullptr;
      record = std::make_shared<T>();
    }
    ++m_noReceiveCount;
    return record;
  }

  // False for null, and for a record dropped because the pool is full (it is still counted back).
  bool Recycle(std::shared_ptr<T> obj) {
    if (!obj) return false;
    --m_noReceiveCount;
    if (m_maxCount > 0 && m_Pool.size() >= static_cast<std::size_t>(m_maxCount)) return false;
    m_Pool.push_back(std::move(obj));
    return true;
  }

  std::size_t PooledCount() const { return m_Pool.size(); }
  int32_t MaxCount() const { return m_maxCount; }
  int32_t NoReceiveCount() const { return m_noReceiveCount; }

 protected:
  std::vector<std::shared_ptr<T>> m_Pool;
  int32_t m_maxCount = 0;
  int32_t m_noReceiveCount = 0;
};

}  // namespace BrimelFrame::ABFrame
