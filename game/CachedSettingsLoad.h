#pragma once
// The one load of a settings asset of the content: the cached asset when there is one, else a load
// through the resource cache whose result is cached, a null one too, so a missing asset is tried
// again on the next call. The reference the load takes is kept for the whole run.

#include <string_view>

#include "assets/abframe/ResourceManager.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Vostrelin {

template <class T>
engine::tasks::Task<engine::Ref<T>> LoadCachedSettings(engine::Ref<T>* cache, std::string_view path) {
  if (*cache) co_return *cache;
  *cache = co_await BrimelFrame::ABFrame::ResourceManager::Instance()->LoadResource<T>(path);
  co_return *cache;
}

}  // namespace Vostrelin
