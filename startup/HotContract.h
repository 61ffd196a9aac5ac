#pragma once
// The names the host reaches in the hot-update assembly.

#include <array>
#include <string_view>

struct HotContract {
  static constexpr std::string_view kAssemblyName = "HotFix_Vostre";
  static constexpr std::string_view kLoadingPanel = "HotFix_Vostre.UI_Hot.LoadingPanel";
  static constexpr std::string_view kInitLoadingPanel = "InitLoadingPanel";
  static constexpr std::string_view kGetConfigLoaderProgress = "GetConfigLoaderProgress";
  static constexpr std::string_view kHotGameManager = "HotFix_Vostre.Fight_Hot.HotGameManager";
  static constexpr std::string_view kTimeJudge = "HotFix_Vostre.TimeJudge";
  static constexpr std::string_view kNowTimeStamp = "NowTimeStamp";
  static constexpr std::string_view kHotViewNameSpace = "HotFix_Vostre.UI_Hot.";
  // The hot-update views the host itself shows by name (their classes are HotViewNameSpace + name).
  static constexpr std::array<std::string_view, 5> kHostShownViews = {"WaitWebRespon", "LoginPanel", "CommonHint", "TopTips",
                                                                      "AcquireEffectPanel"};
  static constexpr std::string_view kConfigDatabasePath = "Assets/Configs/ProtoBytes/ConfigDatabase.bytes";
};
