#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
// Ids are unique for the whole run and never reused.
std::atomic<int32_t> nextInstanceId{1};
}  // namespace

Object::Object(std::string name) : instanceId_(nextInstanceId.fetch_add(1)), name_(std::move(name)) {}

}  // namespace engine
