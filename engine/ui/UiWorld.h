#pragma once
// The UI toolkit's share of the running world: the enabled canvases, graphics, ray casters and
// event systems, and the two frame hooks that keep them current. Before the updates and again in
// the render phase root canvases take the screen size and their scale factor; in the render phase
// every enabled graphic that is dirty, or whose rect changed, rebuilds its mesh. Made on first use for each
// world; without a world the lists are empty and nothing runs.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunningWorld.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class GraphicRaycaster;

class UiWorld {
 public:
  // The living world's; null when no world runs.
  static UiWorld* Find();
  // Adds the frame hooks (PerWorld calls it when it makes the world's one).
  static void AttachTo(const RunningWorld& world, const std::shared_ptr<UiWorld>& ui);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(Graphic& graphic);
  void Remove(Graphic& graphic);
  void Add(GraphicRaycaster& raycaster);
  void Remove(GraphicRaycaster& raycaster);
  void Add(EventSystem& system);
  void Remove(EventSystem& system);
  void MakeCurrent(EventSystem& system);

  // Enabled, in the order they were enabled.
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  const std::vector<Ref<GraphicRaycaster>>& raycasters() const { return raycasters_; }
  // The first enabled event system, or the one made current; empty when none is enabled.
  Ref<EventSystem> currentEventSystem() const;

  void UpdateCanvases();
  void RebuildGraphics();

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> graphics_;
  std::vector<Ref<GraphicRaycaster>> raycasters_;
  std::vector<Ref<EventSystem>> eventSystems_;
};

}  // namespace engine
