/*
 * Makes and starts a controller in one call, for callers that need no setup between the two steps.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "framework/RoutineController.h"

namespace BrimelFrame {

class RoutineExtension {
 public:
  // A new controller on host and runner, already started.
  static std::shared_ptr<RoutineController> StartMyRoutine(engine::Ref<engine::Behaviour> host,
                                                           engine::Routine runner) {
    auto controller = std::make_shared<RoutineController>(std::move(host), std::move(runner));
    // If the host is destroyed this raises, and the new controller is released with nothing
    // returned.
    controller->Start();
    return controller;
  }
};

}  // namespace BrimelFrame
