/*
 * Keeps a process-wide, mutex-guarded list of named registrations in the order they were added,
 * repeated names included.
 */
#include "runtime/hotrt/BuiltInHotModules.h"

#include <mutex>

namespace runtime::hotrt {
namespace {

struct Table {
  std::mutex mutex;
  std::vector<std::pair<std::string, BuiltInHotModules::Registration>> modules;
};

// Built on first use, so static initialisers in other source files may add entries in whatever
// order they run.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

bool BuiltInHotModules::Add(std::string name, Registration registration) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  table.modules.emplace_back(std::move(name), std::move(registration));
  return true;
}

std::vector<std::pair<std::string, BuiltInHotModules::Registration>> BuiltInHotModules::All() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  // Returns a copy, so callers walk it without the lock.
  return table.modules;
}

}  // namespace runtime::hotrt
