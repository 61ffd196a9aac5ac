#include "assets/abframe/ABDownloadRule.h"

#include <exception>

#include "assets/abframe/BundleName.h"
#include "engine/app/Application.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::AssetBundle;
using engine::Ref;
using engine::tasks::NextFrame;

engine::tasks::Task<Ref<AssetBundle>> ABDownloadRule::Load(BaseABHelper& helper, const ABDownloadStyle& style,
                                                            int32_t& running, const int32_t& cap, std::string name) {
  while (true) {
    if (style.tableWaitFirst) {
      while (helper.MABMd5DicInfo.empty()) co_await NextFrame();
      while (running > cap) co_await NextFrame();
    } else {
      while (helper.MABMd5DicInfo.empty() || running > cap) co_await NextFrame();
    }
    if (name.empty()) {
      MyDebuger::LogError(" LoadABInfo  not found " + name);
      co_return Ref<AssetBundle>();
    }
    if (!BundleName::IsSafe(name)) {
      // Names come from network tables; one that could leave the folder is treated as missing.
      MyDebuger::LogError("bundle name rejected " + name);
      co_return Ref<AssetBundle>();
    }
    if (style.logLocalRead) MyDebuger::Log("LoadAssetBundle local " + name);
    Ref<AssetBundle> local = helper.GetLocalAssetBundle(name);
    if (local) {
      if (style.frameBeforeLocalHit) co_await NextFrame();
      co_return local;
    }
    const std::optional<std::string> address = helper.CdnBundleUrl(name);
    if (!address) co_return Ref<AssetBundle>();
    const std::string& url = *address;

    // No wait between the slot test above and this count, so at most cap + 1 run.
    ++running;
    const std::string timerKey = " LoadABInfo  " + name;
    MyDebuger::LogTime(timerKey);
    engine::WebRequest request = engine::WebRequest::Get(url);
    std::exception_ptr failure;
    std::string failureText;
    try {
      co_await request.SendWebRequest();
    } catch (const engine::WebRequestError& error) {
      failure = std::current_exception();
      failureText = error.what();
    }
    Ref<AssetBundle> bundle;
    if (!failure) {
      try {
        bundle = helper.SaveBundleToLocal(request, name);
      } catch (const engine::WebRequestError& error) {
        // A transfer that differs from the table: fetched again like a failed request.
        failure = std::current_exception();
        failureText = error.what();
      } catch (...) {
        --running;
        throw;
      }
    }
    if (!failure) {
      if (!bundle) {
        MyDebuger::LogError(" not found Assetbundle " + url + " abName " + name +
                            (style.reportDataSize ? " datasize " + std::to_string(request.data().size())
                                                  : std::string(" 请检查资源是否存在是否加密")));
      }
      co_await NextFrame();
      request.Dispose();
      MyDebuger::LogTime(timerKey);
      --running;
      co_return bundle;
    }
    request.Dispose();
    if (!style.retryWhenStopped && !engine::Application::IsPlaying()) {
      --running;
      std::rethrow_exception(failure);
    }
    MyDebuger::LogError(style.failurePrefix + failureText + " abName " + url);
    co_await engine::tasks::Delay(kRetrySeconds);
    --running;
  }
}

}  // namespace BrimelFrame::ABFrame
