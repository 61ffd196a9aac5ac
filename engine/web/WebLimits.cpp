/*
 * Keeps one process-wide set of limits behind a mutex, so a reader on any thread copies a whole
 * set.
 */
#include "engine/web/WebLimits.h"

#include <mutex>

namespace engine {
namespace {

std::mutex limitsMutex;
WebLimits current;

}  // namespace

WebLimits WebLimits::Current() {
  std::lock_guard lock(limitsMutex);
  return current;
}

void WebLimits::Set(const WebLimits& limits) {
  std::lock_guard lock(limitsMutex);
  current = limits;
}

}  // namespace engine
