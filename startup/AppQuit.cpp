/*
 * Passes the quit request to the current world, if one exists.
 */
#include "startup/AppQuit.h"

#include "engine/World.h"

namespace BrimelFrame::Startup {

void QuitApp() {
  if (engine::World* world = engine::World::Current()) world->Quit();
}

}  // namespace BrimelFrame::Startup
