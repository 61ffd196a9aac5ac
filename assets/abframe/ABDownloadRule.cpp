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

namespace {

// Saves a download on a worker. A save that fails other than as a failed transfer (retried by the
// caller) is logged here and raised to the loader; a download that gives no bundle is reported.
engine::tasks::Task<bool> SaveReply(BaseABHelper* helper, engine::WebRequest* reply, std::string name, std::string url,
                                    bool reportDataSize, Ref<AssetBundle>* bundle) {
  const size_t received = reply->data().size();
  try {
    engine::tasks::Task<Ref<AssetBundle>> saving = helper->SaveBundleToLocalInBackground(*reply, name);
    Ref<AssetBundle> saved = co_await saving;
    *bundle = saved;
  } catch (const engine::WebRequestError&) {
    throw;  // a transfer that differs from the table: fetched again like a failed request
  } catch (const std::bad_alloc&) {
    throw;  // retried as a failed attempt
  } catch (const std::exception& error) {
    MyDebuger::LogError("bundle " + name + " could not be saved: " + engine::EscapedText(error.what()));
    throw;
  }
  if (!*bundle) {
    MyDebuger::LogError(" not found Assetbundle " + url + " abName " + name +
                        (reportDataSize ? " datasize " + std::to_string(received) : std::string(" 请检查资源是否存在是否加密")));
  }
  co_return true;
}

}  // namespace

engine::tasks::Task<Ref<AssetBundle>> ABDownloadRule::Load(BaseABHelper* helper, ABDownloadStyle style,
                                                            std::shared_ptr<DownloadSlots> slots, std::string name) {
  while (true) {
    while (helper->MABMd5DicInfo.empty()) co_await NextFrame();
    DownloadSlots::Turn turn = co_await slots->NextTurn();
    // The style without tableWaitFirst waits for the table and a turn at once.
    if (!style.tableWaitFirst && helper->MABMd5DicInfo.empty()) continue;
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
      turn = DownloadSlots::Turn();  // a local read takes no slot: the next load goes on
      if (style.frameBeforeLocalHit) co_await NextFrame();
      co_return local;
    }
    const std::optional<std::string> address = helper->CdnBundleUrl(name);
    if (!address) co_return Ref<AssetBundle>();
    const std::string url = *address;

    // No wait between the turn and this, so at most cap + 1 run. The slot is given back when this
    // round ends: after the retry wait, or with the result.
    DownloadSlots::Slot slot = turn.TakeSlot();
    const std::string timerKey = " LoadABInfo  " + name;
    MyDebuger::LogTime(timerKey);
    Ref<AssetBundle> bundle;
    NetworkFetch::LaterReplyReader save = [&](engine::WebRequest& reply) {
      return SaveReply(helper, &reply, name, url, style.reportDataSize, &bundle);
    };
    // Hashed as it arrives, so the check against the table needs no second pass.
    FetchOutcome outcome = co_await NetworkFetch::OnceThen(url, helper->BundleReplyLimit(name), "MD5", save);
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
