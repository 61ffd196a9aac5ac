#pragma once
// The recorded engine parts (materials, lines, render commands) write a record that tests read. A
// long run of the host writes to them every frame, so each keeps only its newest entries: once a
// record holds twice the limit, the oldest entries beyond the limit go (amortised constant time).

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

inline constexpr std::size_t kRecordLimit = 4096;

template <class T>
void AppendBounded(std::vector<T>& record, T entry, std::size_t limit = kRecordLimit) {
  if (record.size() >= 2 * limit) {
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(record.size() - limit));
  }
  record.push_back(std::move(entry));
}

}  // namespace engine
