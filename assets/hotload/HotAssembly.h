#pragma once
// The one holder of the hot-update assembly. It loads the module from the asset store through the
// hot-update runtime, which verifies the signed envelope before any byte of it runs, and reaches
// into it by name: types and methods by exact name, instances by a name matched without case.
// The runtime is runtime::hotrt::CurrentHotRuntime. Main thread only. The assembly, once held, is
// never replaced or unloaded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/hotrt/HotModule.h"
#include "runtime/hotrt/HotValue.h"
#include "engine/tasks/Task.h"

namespace BrimelFrame::ABFrame {

class HotAssembly {
 public:
  using HotModulePtr = std::shared_ptr<runtime::hotrt::HotModule>;

  static constexpr std::string_view HotFixAssemblyFloder = "Assets/Configs/HotFixAssembly/";
  static constexpr std::string_view kHotFixAssemblyName = "HotFix_Vostre";
  static constexpr std::string_view kAssemblyExtension = ".dll.bytes";

  static const HotModulePtr& MAssemblie() { return m_assembly; }
  static bool Inited() { return m_inited; }
  static bool IsCanRun() { return true; }

  // False at once when an assembly is held already; otherwise loads the asset, waits one frame and
  // answers whether this call loaded the assembly. A missing asset or a refused module is logged.
  static engine::tasks::Task<bool> LoadAssembly(std::string assemblyName);
  // Adopts a module named HotFix_Vostre that the runtime loaded already.
  static void LoadHotFixAssembly();

  // Both wait, checking once a frame, until an assembly is held; with none ever held they wait on.
  static engine::tasks::Task<const runtime::hotrt::HotType*> GetType(std::string type);
  static engine::tasks::Task<const runtime::hotrt::HotMethod*> GetMethod(std::string type, std::string methodName);
  // A new object of the class matched without case, through the constructor the arguments fit
  // (none given: the parameterless one). Null when the class is missing or no assembly is held.
  static runtime::hotrt::HotObjectPtr GetInstance(std::string_view instancetype,
                                                  const std::optional<std::vector<runtime::hotrt::HotValue>>& parameters = std::nullopt);

 private:
  static void Hold(HotModulePtr assembly);

  static inline HotModulePtr m_assembly;
  static inline bool m_inited = false;
  // Declared by the original design and read by nothing.
  [[maybe_unused]] static inline bool _hasLoadAotAssembly = false;
  [[maybe_unused]] static inline int32_t _assemblyCount = 0;
};

}  // namespace BrimelFrame::ABFrame
