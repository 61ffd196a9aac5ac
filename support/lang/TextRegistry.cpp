/*
 * Keeps one process-wide table from type to text writers, guarded by a shared mutex so that
 * lookups can run side by side. Entries are immutable and shared: replacing one swaps the pointer,
 * and a caller that has already found the old entry can go on using it.
 */
#include "support/lang/TextRegistry.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "support/lang/NumberFormatter.h"

namespace support::lang {

namespace {

struct Table {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, std::shared_ptr<const TextRegistry::Entry>> entries;
};

Table& GetTable() {
  static Table table;
  return table;
}

}  // namespace

void TextRegistry::Register(std::type_index type, Entry entry) {
  auto shared = std::make_shared<const Entry>(std::move(entry));
  Table& table = GetTable();
  std::unique_lock lock(table.mutex);
  table.entries[type] = std::move(shared);
}

bool TextRegistry::RegisterIfAbsent(std::type_index type, Entry entry) {
  auto shared = std::make_shared<const Entry>(std::move(entry));
  Table& table = GetTable();
  std::unique_lock lock(table.mutex);
  // The test and the insertion happen under one lock, so of two threads registering the same type
  // just one gets true.
  return table.entries.emplace(type, std::move(shared)).second;
}

bool TextRegistry::Unregister(std::type_index type) {
  Table& table = GetTable();
  std::unique_lock lock(table.mutex);
  return table.entries.erase(type) > 0;
}

std::shared_ptr<const TextRegistry::Entry> TextRegistry::Find(std::type_index type) {
  Table& table = GetTable();
  std::shared_lock lock(table.mutex);
  auto it = table.entries.find(type);
  return it == table.entries.end() ? nullptr : it->second;
}

namespace detail {

void EnsureEnumText(const std::type_info& type, bool isSigned, int bits, std::int64_t (*valueOf)(const Box&)) {
  TextRegistry::Entry entry;
  entry.boxed = [isSigned, bits, valueOf](std::string& out, const Box& box, std::string_view format) {
    const std::int64_t value = valueOf(box);
    if (isSigned) {
      NumberFormatter::AppendSigned(out, value, bits, format);
    } else {
      // The value travels as a signed 64-bit number, and the cast restores large unsigned ones: -1
      // becomes 18446744073709551615.
      NumberFormatter::AppendUnsigned(out, static_cast<std::uint64_t>(value), bits, format);
    }
  };
  // An enum text registered earlier is kept, and a later Register still replaces this one.
  TextRegistry::RegisterIfAbsent(std::type_index(type), std::move(entry));
}

}  // namespace detail

}  // namespace support::lang
