// Shader property ids: one process-wide table, so an id taken once (the crowd resources keep theirs
// in statics) stays valid in every later world.

#include <map>
#include <mutex>
#include <vector>

#include "engine/assets/Shader.h"

namespace engine {
namespace {

struct PropertyIds {
  std::mutex lock;
  std::map<std::string, int32_t, std::less<>> ids;
  std::vector<std::string> names;  // index = id - kFirstId
};

constexpr int32_t kFirstId = 1000;

PropertyIds& Table() {
  static PropertyIds table;
  return table;
}

}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
  PropertyIds& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  if (auto found = table.ids.find(name); found != table.ids.end()) return found->second;
  const auto id = kFirstId + static_cast<int32_t>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

std::string Shader::PropertyName(int32_t id) {
  PropertyIds& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  if (id < kFirstId || static_cast<std::size_t>(id - kFirstId) >= table.names.size()) return {};
  return table.names[static_cast<std::size_t>(id - kFirstId)];
}

}  // namespace engine
