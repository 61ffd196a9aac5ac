/*
 * Keeps the lists of live UI objects and walks them from two frame hooks. Components add and
 * remove themselves; the Input hook places root canvases, and the Render hook places them again
 * before rebuilding graphics, so meshes are built against the current placement.
 */
#include "engine/ui/UiWorld.h"

#include <algorithm>
#include <memory>

#include "engine/core/PerWorld.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
  // Compares raw addresses and leaves the list unchanged when the item is not in it.
  std::erase_if(list, [&item](const Ref<T>& entry) { return entry.Raw() == &item; });
}

}  // namespace

UiWorld* UiWorld::Find() { return RunningWorld::Find() ? &PerWorld<UiWorld>::Get() : nullptr; }

void UiWorld::AttachTo(const RunningWorld& world, const std::shared_ptr<UiWorld>& ui) {
  // Each hook holds its own shared_ptr, so the UiWorld lives at least as long as the hooks do.
  world.hooks().Add(FramePhase::Input, [ui] { ui->UpdateCanvases(); });
  world.hooks().Add(FramePhase::Render, [ui] {
    ui->UpdateCanvases();
    ui->RebuildGraphics();
  });
}

void UiWorld::Add(Canvas& canvas) { AddOnce(canvases_, canvas); }
void UiWorld::Remove(Canvas& canvas) { RemoveItem(canvases_, canvas); }
void UiWorld::Add(Graphic& graphic) { AddOnce(graphics_, graphic); }
void UiWorld::Remove(Graphic& graphic) { RemoveItem(graphics_, graphic); }
void UiWorld::Add(GraphicRaycaster& raycaster) { AddOnce(raycasters_, raycaster); }
void UiWorld::Remove(GraphicRaycaster& raycaster) { RemoveItem(raycasters_, raycaster); }
void UiWorld::Add(EventSystem& system) { AddOnce(eventSystems_, system); }
void UiWorld::Remove(EventSystem& system) { RemoveItem(eventSystems_, system); }

// Removing first avoids a duplicate entry. A system not yet listed is added, and the others keep
// their order behind it.
void UiWorld::MakeCurrent(EventSystem& system) {
  RemoveItem(eventSystems_, system);
  eventSystems_.insert(eventSystems_.begin(), Ref<EventSystem>(&system));
}

Ref<EventSystem> UiWorld::currentEventSystem() const {
  // Skips references that have become empty, so the next live system takes over.
  for (const auto& system : eventSystems_) {
    if (system) return system;
  }
  return {};
}

void UiWorld::UpdateCanvases() {
  // A copy: placing a canvas may run code that enables or disables others.
  const std::vector<Ref<Canvas>> canvases = canvases_;
  for (const auto& canvas : canvases) {
    if (canvas && canvas->isRootCanvas()) canvas->UpdatePlacement();
  }
}

void UiWorld::RebuildGraphics() {
  // Copied because Rebuild may change the list, which would invalidate the iteration; a graphic
  // added meanwhile waits for the next pass.
  const std::vector<Ref<Graphic>> graphics = graphics_;
  for (const auto& graphic : graphics) {
    if (graphic && graphic->NeedsRebuild()) graphic->Rebuild();
  }
}

}  // namespace engine
