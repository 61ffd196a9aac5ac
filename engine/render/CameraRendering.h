#pragma once
// The world's render pass over its enabled cameras, lowest depth first (enable order among equals),
// in the render phase of each frame. For each camera: the after-render message to its components,
// then its image effects as a chain. The camera's image is a temporary of its pixel size; each
// effect draws into a fresh temporary, the last one into the camera's target (the screen when it
// has none), and every temporary of the chain is given back. Nothing is drawn: the binds and draws
// the components make go to the RenderLog. Exceptions from a component are logged and the pass
// goes on.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunningWorld.h"

namespace engine {

class Camera;

class CameraRendering {
 public:
  // The living world's; adds its hook to the world's render phase when made.
  static CameraRendering& Get();
  static void AttachTo(const RunningWorld& world, const std::shared_ptr<CameraRendering>& rendering);

  void Add(Camera& camera);
  void Remove(Camera& camera);

  void RenderAll();
  void Render(Camera& camera);

 private:
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
