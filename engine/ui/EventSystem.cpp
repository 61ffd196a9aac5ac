#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiWorld.h"

namespace engine {
namespace {

// What orders the hits, as one tuple so that the order is strict and total: the ray caster's
// priorities (overlay canvases above camera ones), the camera's depth, the sorting order (higher
// first, so negated in 64 bits), the canvas's distance from its camera, which ray caster (hits of
// one ray caster stay together), then depth (higher first) and the order found.
using HitKey = std::tuple<int64_t, int64_t, float, int64_t, float, size_t, int64_t, float>;

float NumberOrZero(float value) { return std::isnan(value) ? 0.0f : value; }

HitKey KeyOf(const RaycastResult& hit, const std::vector<Ref<GraphicRaycaster>>& raycasters) {
  const auto* raycaster = dynamic_cast<const GraphicRaycaster*>(hit.module.Raw());
  const auto found =
      std::find_if(raycasters.begin(), raycasters.end(), [raycaster](const auto& r) { return r.Raw() == raycaster; });
  const auto sequence = static_cast<size_t>(found - raycasters.begin());
  const int64_t sortOrder = raycaster ? raycaster->sortOrderPriority() : 0;
  const int64_t renderOrder = raycaster ? raycaster->renderOrderPriority() : 0;
  const Camera* camera = hit.eventCamera.Get();
  const Ref<Canvas> canvas = raycaster ? raycaster->canvas() : Ref<Canvas>();
  const float planeDistance = canvas && camera ? NumberOrZero(canvas->rootCanvas()->planeDistance) : 0.0f;
  return {-sortOrder,    -renderOrder, camera ? -NumberOrZero(camera->depth) : 0.0f, -static_cast<int64_t>(hit.sortingOrder),
          planeDistance, sequence,     -static_cast<int64_t>(hit.depth),             hit.index};
}

}  // namespace

Ref<EventSystem> EventSystem::current() {
  const UiWorld* ui = UiWorld::Find();
  return ui ? ui->currentEventSystem() : Ref<EventSystem>();
}

void EventSystem::SetCurrent(const Ref<EventSystem>& system) {
  UiWorld* ui = UiWorld::Find();
  if (ui && system && system->isActiveAndEnabled()) ui->MakeCurrent(*system);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  const UiWorld* ui = UiWorld::Find();
  if (!ui) return;
  // A copy: a ray cast may place canvases, which must not disturb the walk.
  const std::vector<Ref<GraphicRaycaster>> raycasters = ui->raycasters();
  for (const auto& raycaster : raycasters) {
    if (raycaster && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
  }
  std::vector<std::pair<HitKey, size_t>> order;
  order.reserve(results.size());
  for (size_t i = 0; i < results.size(); ++i) order.emplace_back(KeyOf(results[i], raycasters), i);
  std::sort(order.begin(), order.end());
  std::vector<RaycastResult> sorted;
  sorted.reserve(results.size());
  for (const auto& entry : order) sorted.push_back(std::move(results[entry.second]));
  results = std::move(sorted);
}

void EventSystem::OnEnable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Add(*this);
}

void EventSystem::OnDisable() {
  if (UiWorld* ui = UiWorld::Find()) ui->Remove(*this);
}

}  // namespace engine
