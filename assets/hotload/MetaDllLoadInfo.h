#pragma once
// Registers the five AOT metadata images with the hot-update runtime, last first and one frame
// apart. The start-up road waits until MDllPaths is empty before it hands over to the hot code, so
// every image leaves the list, whether it registered, was missing or was refused.

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class MetaDllLoadInfo {
 public:
  static constexpr std::string_view kImageFolder = "Assets/Configs/Assembly/";
  static constexpr std::string_view kImageExtension = ".bytes";
  static constexpr std::string_view kTimerLabel = "LoadWebGLMetadataDLL";

  // The image file names of this build (see runtime::hotrt::DefaultAotImageNames).
  MetaDllLoadInfo();
  // The five file names by index: host library, task library, C++ runtime, its extensions,
  // system library.
  explicit MetaDllLoadInfo(const std::vector<std::string>& imageNames);

  // The same five names in the order C++ runtime, system library, extensions, host library, task
  // library. Read by nothing in the host; the hot code may.
  static const std::vector<std::string>& MAotDllList();

  engine::tasks::Task<void> LoadWebGLMetadataDLL();

  std::vector<std::string> MDllPaths;

 private:
  static engine::tasks::Task<void> LoadDllAsync(std::string path);
};

}  // namespace BrimelFrame::ABFrame
