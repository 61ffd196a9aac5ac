#pragma once
// The asset-store half of start-up, until the real loading screen takes it over: catalogue and
// update information; resource cache and instance pool; AOT images registered last first without
// being awaited; the audio table and the start-up sound, awaited at the end; the hot-update assembly
// awaited; the configuration database loaded; the hand-off to the hot LoadingPanel once every image
// is done; then the hot progress polled each frame to 1.
// Stages are reported through a callback so the program can show them.

#include <functional>
#include <memory>
#include <string>

#include "assets/hotload/MetaDllLoadInfo.h"
#include "runtime/hotrt/HotValue.h"
#include "engine/tasks/Task.h"

namespace vostre::app {

class StartupRoad {
 public:
  enum class Stage { Catalogue, Assembly, Database, HandOff, Done, Stopped };
  using StageCallback = std::function<void(Stage stage, const std::string& detail)>;

  explicit StartupRoad(StageCallback onStage) : onStage_(std::move(onStage)) {}

  // Runs the road; completes at Done or Stopped, never with a failure: a task of the road that fails
  // (the road's own steps, or the image registrations it does not await) stops it with the
  // failure's text. The road object must outlive the task.
  engine::tasks::Task<void> Run();

  bool Done() const { return stage_ == Stage::Done; }
  bool Stopped() const { return stage_ == Stage::Stopped; }
  Stage CurrentStage() const { return stage_; }
  const std::string& Error() const { return error_; }
  // The hot progress, 0 before the hand-off.
  float HotProgress() const { return hotProgress_; }
  const BrimelFrame::ABFrame::MetaDllLoadInfo& Images() const { return images_; }

 private:
  engine::tasks::Task<void> Steps();
  void Enter(Stage stage, const std::string& detail = {});
  void Stop(const std::string& error);

  StageCallback onStage_;
  Stage stage_ = Stage::Catalogue;
  std::string error_;
  float hotProgress_ = 0;
  BrimelFrame::ABFrame::MetaDllLoadInfo images_;
  engine::tasks::Task<void> imageTask_;
  engine::tasks::Task<void> startupSound_;
  runtime::hotrt::HotObjectPtr loadingPanel_;
};

}  // namespace vostre::app
