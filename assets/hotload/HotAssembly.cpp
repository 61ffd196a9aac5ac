/*
 * Keeps one module in static state and serves lookups from it. LoadAssembly fills the slot from a
 * cached asset's bytes, LoadHotFixAssembly from a module the runtime already lists, and both go
 * through Hold, where the first module wins. GetType and GetMethod suspend until the slot is
 * filled, so they may be called before the load; GetInstance answers at once and needs the load
 * done first.
 */
#include "assets/hotload/HotAssembly.h"

#include <exception>
#include <span>

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/MyDebuger.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "support/lang/ByteView.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using runtime::hotrt::HotMethod;
using runtime::hotrt::HotObjectPtr;
using runtime::hotrt::HotType;
using runtime::hotrt::HotValue;
using engine::tasks::Task;

// A second module is dropped here, so m_assembly changes once at most, from null to the first
// non-null module.
void HotAssembly::Hold(HotModulePtr assembly) {
  if (!m_assembly) m_assembly = std::move(assembly);
}

Task<bool> HotAssembly::LoadAssembly(std::string assemblyName) {
  if (m_assembly) co_return false;
  const std::string path = std::string(HotFixAssemblyFloder) + assemblyName + std::string(kAssemblyExtension);
  // The reference is kept for the whole run: the module's bytes stay cached.
  engine::Ref<engine::TextAsset> asset = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
  bool loaded = false;
  if (m_assembly) {
    // Another load finished while this one waited for the asset.
  } else if (!asset) {
    MyDebuger::LogError("LoadAssembly fail " + path);
  } else {
    const std::string& bytes = asset->Bytes();
    try {
      // If the runtime throws, Hold is not reached and m_inited and loaded keep their values, so a
      // later call can try again.
      Hold(runtime::hotrt::CurrentHotRuntime::Get().LoadAssembly(support::lang::AsBytes(bytes), assemblyName));
      m_inited = true;
      loaded = true;
      MyDebuger::Log("LoadAssembly Success");
    } catch (const std::exception& error) {
      MyDebuger::LogError("LoadAssembly fail " + path + " (" + error.what() + ")");
    }
  }
  co_await engine::tasks::NextFrame();
  co_return loaded;
}

void HotAssembly::LoadHotFixAssembly() {
  if (m_assembly) return;
  MyDebuger::Log("LoadHotFixAssembly 1111");
  for (const auto& assembly : runtime::hotrt::CurrentHotRuntime::Get().LoadedAssemblies()) {
    // Null entries are skipped and the first exact name match ends the search; m_inited is left
    // untouched.
    if (assembly && assembly->Name() == kHotFixAssemblyName) {
      Hold(assembly);
      return;
    }
  }
  MyDebuger::LogError("LoadHotFixAssembly  assembly not found  " + std::string(kHotFixAssemblyName));
}

Task<const HotType*> HotAssembly::GetType(std::string type) {
  auto loaded = engine::tasks::WaitUntil([] { return m_assembly != nullptr; });
  co_await loaded;
  co_return m_assembly->GetType(type);
}

Task<const HotMethod*> HotAssembly::GetMethod(std::string type, std::string methodName) {
  auto loaded = engine::tasks::WaitUntil([] { return m_assembly != nullptr; });
  co_await loaded;
  // The slot is never emptied once filled, so the wait inside GetType finds its condition already
  // true.
  const HotType* found = co_await GetType(type);
  if (!found) {
    engine::Log::Error("nbot found type " + type);
    co_return nullptr;
  }
  co_return found->GetMethod(methodName);
}

HotObjectPtr HotAssembly::GetInstance(std::string_view instancetype, const std::optional<std::vector<HotValue>>& parameters) {
  if (!m_assembly) {
    MyDebuger::LogError("GetInstance " + std::string(instancetype) + " before the hot-update assembly is loaded");
    return nullptr;
  }
  // Stands in for omitted parameters, so CreateInstance gets an empty list in that case.
  static const std::vector<HotValue> none;
  return m_assembly->CreateInstance(instancetype, parameters ? *parameters : none);
}

}  // namespace BrimelFrame::ABFrame
