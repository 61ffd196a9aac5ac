/*
 * Builds a headless world on the real clock, loads a scene with one DemoTicker, runs it for a time
 * or a number of frames and reports the totals. The figures are read while the world, a local of
 * RunDemo, still exists.
 */
#include "app/DemoRun.h"

#include <ostream>

#include "app/DemoTicker.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/World.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "support/lang/Format.h"

namespace vostre::app {

DemoResult RunDemo(const DemoOptions& options, std::ostream& out) {
  // Set ahead of the logger and the world, so both start under the chosen root; an empty folder
  // leaves the engine's setting alone.
  if (!options.dataDir.empty()) engine::Application::SetDataRoot(options.dataDir);
  MyDebuger::InitLogger();

  engine::World world(engine::ClockMode::Real);
  engine::SceneManager::RegisterScene("Demo", [](engine::Scene&) {
    engine::SceneObject::Create("DemoRunner")->AddComponent<DemoTicker>();
  });
  engine::SceneManager::LoadScene("Demo");
  out << "vostre: scene \"Demo\" loaded with one ticking component\n";

  // Seconds win over frames: "--frames 10 --seconds 2" runs for two seconds.
  if (options.seconds) {
    world.RunSeconds(static_cast<float>(*options.seconds));
  } else {
    world.RunFrames(options.frames);
  }

  DemoResult result;
  result.frames = engine::Time::frameCount();
  result.realSeconds = engine::Time::realtimeSinceStartup();
  // Without a ticker in the scene, ticks keeps its 0.
  if (auto ticker = engine::FindObjectOfType<DemoTicker>()) result.ticks = ticker->ticks();
  out << support::lang::Format("vostre: ran {0} frames in {1:F2} s of real time; the bus delivered {2} ticks\n",
                               result.frames, result.realSeconds, result.ticks);
  return result;
}

}  // namespace vostre::app
