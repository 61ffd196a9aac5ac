#pragma once
// The hot-update code's client of the game servers: JSON POSTs answered as (success, text).
//
//   blocking       StartWebRequest: one at a time, covered by the hot wait view "WaitWebRespon".
//                  It returns false always (the hot-update code relies on that); a call while one
//                  runs is refused with a warning and its handler is never called.
//   non-blocking   StartWebRequestUnblock: any number at once, no view.
//
// Each request: POST, "Content-Type: application/json", the text's UTF-8 bytes as the body, a 10 s
// time-out, the answer kept in memory, certificates verified as standard. A network error, the
// time-out or an HTTP error status is a failure: "WebRequestError:" + the engine's error text (which
// never carries the address's query) is logged and the handler gets (false, ""). Neither body nor
// answer is logged. Nothing is retried. At the end of a blocking request `working` is cleared, the
// handler taken off and the wait view hidden BEFORE the handler runs, so a handler may start the
// next blocking request. Main thread only: requests are routines of the client's object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ComponentSingleton.h"
#include "platform/GameServerAnswers.h"

namespace Vostrelin::WebRequest {

using HandleRequestResult = std::function<void(bool success, const std::string& result)>;

// Shows and hides the wait view; the window manager's hot view unless a host or a test sets another.
class WaitViewPresenter {
 public:
  virtual ~WaitViewPresenter() = default;
  virtual void Show(const std::string& viewName) = 0;
  virtual void Hide(const std::string& viewName) = 0;
};

class HttpWebRequest : public BrimelFrame::ComponentSingleton<HttpWebRequest> {
 public:
  static constexpr std::string_view kWaitView = "WaitWebRespon";
  static constexpr int32_t kTimeoutSeconds = 10;

  // The answer records, under the names the hot-update code uses.
  using CommonResult = Answers::CommonResult;
  using ErrorInfo = Answers::ErrorInfo;
  using FastCoolDown = Answers::FastCoolDown;
  using result = Answers::result;
  using HeroUpGradeResult = Answers::HeroUpGradeResult;
  using PlayerInfoResult = Answers::PlayerInfoResult;
  using GetHeroInfoResult = Answers::GetHeroInfoResult;
  using GetTaskDataResult = Answers::GetTaskDataResult;
  using GetTaskRewardResult = Answers::GetTaskRewardResult;
  using GetGrailInfoClass = Answers::GetGrailInfoClass;
  using UpgradeGrailInfoClass = Answers::UpgradeGrailInfoClass;
  using GetAchievementResult = Answers::GetAchievementResult;
  using GetChapterResult = Answers::GetChapterResult;
  using GetGuideDataResult = Answers::GetGuideDataResult;
  using GetEquipDataResult = Answers::GetEquipDataResult;
  using EquipResult = Answers::EquipResult;
  using BuildEquipmnetResult = Answers::BuildEquipmnetResult;
  using EquipRebuildResult = Answers::EquipRebuildResult;
  using MergeGemResult = Answers::MergeGemResult;
  using LevelUpEquipResult = Answers::LevelUpEquipResult;
  using GetItemDataResult = Answers::GetItemDataResult;
  using GetHomelandDataResult = Answers::GetHomelandDataResult;
  using GetBalckMarketDataResult = Answers::GetBalckMarketDataResult;
  using ShopItem = Answers::ShopItem;
  using BlackMarketBuyResult = Answers::BlackMarketBuyResult;
  using BlackMarketRefreshResult = Answers::BlackMarketRefreshResult;
  using GetHangupDataResult = Answers::GetHangupDataResult;
  using HangupRewardResult = Answers::HangupRewardResult;

  // The pooled record of one non-blocking request.
  struct UnblockRequestInfo {
    std::string url;
    std::string data;
    HandleRequestResult resultHandler;
  };

  // Always false; see above.
  bool StartWebRequest(std::string url, std::string data, HandleRequestResult handleResult);
  void StartWebRequestUnblock(std::string url, std::string data, HandleRequestResult handleResult);

  // Null restores the window manager's view.
  static void SetWaitViewPresenter(std::shared_ptr<WaitViewPresenter> presenter);

  bool working() const { return working_; }
  // Records of finished non-blocking requests kept for reuse: the most that were in flight at once.
  std::size_t PooledRecords() const { return RequestClassPool_.size(); }

 private:
  static engine::Routine Blocking(engine::Ref<HttpWebRequest> self, std::string url, std::string data);
  static engine::Routine Unblocking(engine::Ref<HttpWebRequest> self, std::shared_ptr<UnblockRequestInfo> info);

  HandleRequestResult resultHandler_;
  bool working_ = false;
  std::vector<std::shared_ptr<UnblockRequestInfo>> RequestClassPool_;
};

}  // namespace Vostrelin::WebRequest
