#include "engine/ColliderMouse.h"

#include <utility>

#include "engine/core/PerWorld.h"
#include "engine/core/PhaseHooks.h"
#include "engine/events/EventDelivery.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The object that got the down of the press in progress.
struct PressedObject {
  Ref<SceneObject> target;
};

void RunInputPhase() {
  PressedObject& pressed = PerWorld<PressedObject>::Get();
  if (Input::GetMouseButtonDown(0)) {
    pressed.target = {};
    if (const Ref<Camera> camera = Camera::main()) {
      RaycastHit hit;
      if (Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, camera->farClipPlane)) {
        pressed.target = hit.collider->sceneObject();
        EventDelivery::MouseDown(pressed.target);
      }
    }
  }
  if (Input::GetMouseButtonUp(0) && pressed.target.HasTarget()) {
    const Ref<SceneObject> target = std::move(pressed.target);
    pressed.target = {};
    EventDelivery::MouseUp(target);
  }
}

}  // namespace

void ColliderMouse::AttachTo(PhaseHooks& hooks) {
  // The input's own hook goes first, so the press is this frame's.
  InputState::Current();
  hooks.Add(FramePhase::Input, RunInputPhase);
}

}  // namespace engine
