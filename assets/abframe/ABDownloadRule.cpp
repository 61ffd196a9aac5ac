#include "assets/abframe/ABDownloadRule.h"

#include <exception>
#include <new>

#include "assets/abframe/NetworkFetch.h"
#include "engine/app/Application.h"
#include "engine/core/ControlCharacters.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "engine/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::AssetBundle;
using engine::Ref;
using engine::tasks::NextFrame;

engine::tasks::Task<Ref<AssetBundle>> ABDownloadRule::Load(BaseABHelper* helper, ABDownloadStyle style,
                                                            std::shared_ptr<DownloadSlots> slots, std::string name) {
  while (true) {
    if (style.tableWaitFirst) {
      while (helper->MABMd5DicInfo.empty()) co_await NextFrame();
      while (slots->Full()) co_await NextFrame();
    } else {
      while (helper->MABMd5DicInfo.empty() || slots->Full()) co_await NextFrame();
    }
    if (name.empty()) {
      MyDebuger::LogError(" LoadABInfo  not found " + name);
      co_return Ref<AssetBundle>();
    }
    if (!helper->IsStorableName(name)) {
      // Names come from network tables; one that could leave the folder, or that the file system
      // cannot hold there, is treated as missing.
      MyDebuger::LogError("bundle name rejected " + engine::EscapedText(name));
      co_return Ref<AssetBundle>();
    }
    if (style.logLocalRead) MyDebuger::Log("LoadAssetBundle local " + name);
    Ref<AssetBundle> local = helper->GetLocalAssetBundle(name);
    if (local) {
      if (style.frameBeforeLocalHit) co_await NextFrame();
      co_return local;
    }
    const std::optional<std::string> address = helper->CdnBundleUrl(name);
    if (!address) co_return Ref<AssetBundle>();
    const std::string url = *address;

    // No wait between the slot test above and this, so at most cap + 1 run. The slot is given back
    // when this round ends: after the retry wait, or with the result.
    DownloadSlots::Slot slot = DownloadSlots::Take(slots);
    const std::string timerKey = " LoadABInfo  " + name;
    MyDebuger::LogTime(timerKey);
    Ref<AssetBundle> bundle;
    NetworkFetch::ReplyReader save = [&](const engine::WebRequest& reply) {
      // A transfer that differs from the table raises and is fetched again like a failed request;
      // a save that fails otherwise is logged here and raised to the loader.
      try {
        bundle = helper->SaveBundleToLocal(reply, name);
      } catch (const engine::WebRequestError&) {
        throw;
      } catch (const std::bad_alloc&) {
        throw;  // retried as a failed attempt
      } catch (const std::exception& error) {
        MyDebuger::LogError("bundle " + name + " could not be saved: " + engine::EscapedText(error.what()));
        throw;
      }
      if (!bundle) {
        MyDebuger::LogError(" not found Assetbundle " + url + " abName " + name +
                            (style.reportDataSize ? " datasize " + std::to_string(reply.data().size())
                                                  : std::string(" 请检查资源是否存在是否加密")));
      }
      return true;
    };
    FetchOutcome outcome = co_await NetworkFetch::Once(url, helper->BundleReplyLimit(name), save);
    if (outcome.Taken()) {
      co_await NextFrame();
      MyDebuger::LogTime(timerKey);
      co_return bundle;
    }
    if (!style.retryWhenStopped && !engine::Application::IsPlaying()) std::rethrow_exception(outcome.error);
    co_await NetworkFetch::RetryLater(style.failurePrefix + outcome.failure + " abName " + url);
  }
}

}  // namespace BrimelFrame::ABFrame
