// The module's one export: checks the host it is loaded into and registers its classes.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "hot/HotGameManager.h"
#include "hot/LoadingPanel.h"
#include "hot/SampleView.h"
#include "hot/TimeJudge.h"
#include "runtime/hotrt/HostAbiId.h"
#include "runtime/hotrt/HotModuleEntry.h"
#include "startup/HotContract.h"

namespace {

// Runs when the dynamic loader maps the module: the line shows that its code ran.
const bool announced = [] {
  engine::Log::Info("HotFix_Vostre module code running");
  return true;
}();

}  // namespace

extern "C" bool vostre_hot_register(runtime::hotrt::HotRegistrar& registrar, const char* host_abi) {
  if (!announced || !host_abi || std::string_view(host_abi) != runtime::hotrt::kHostAbiId) return false;
  registrar.Class<HotFix_Vostre::UI_Hot::LoadingPanel>("HotFix_Vostre.UI_Hot.LoadingPanel")
      .Constructor<>()
      .Method("InitLoadingPanel", &HotFix_Vostre::UI_Hot::LoadingPanel::InitLoadingPanel)
      .Method("GetConfigLoaderProgress", &HotFix_Vostre::UI_Hot::LoadingPanel::GetConfigLoaderProgress);
  registrar.Class<HotFix_Vostre::Fight_Hot::HotGameManager>("HotFix_Vostre.Fight_Hot.HotGameManager")
      .Constructor<engine::Ref<engine::SceneObject>>();
  registrar.Class<HotFix_Vostre::UI_Hot::SampleView>("HotFix_Vostre.UI_Hot.SampleView").Constructor<>();
  // The sample has no content for the views the host opens by name; its own view stands in.
  for (std::string_view view : HotContract::kHostShownViews) {
    registrar.Class<HotFix_Vostre::UI_Hot::SampleView>(std::string(HotContract::kHotViewNameSpace) + std::string(view)).Constructor<>();
  }
  registrar.Class<HotFix_Vostre::TimeJudge>("HotFix_Vostre.TimeJudge")
      .StaticMethod("NowTimeStamp", &HotFix_Vostre::TimeJudge::NowTimeStamp);
  return true;
}
