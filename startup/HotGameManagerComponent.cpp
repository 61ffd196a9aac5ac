/*
 * Starts the hot-update battle manager and then serves the running game. WakeUp records the screen
 * resolution, creates the hot manager with this scene object and sets up logging; Update drives
 * the damage numbers, the analyzer key and the resolution watch. SendEvtToSunSam is separate: it
 * starts a task that signs a report, posts it and starts itself anew after a failed request. The
 * saveAnalizerInfo and viewPresenter hooks, when set, replace the direct calls.
 */
#include "startup/HotGameManagerComponent.h"

#include <exception>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/abframe/ResourceAnalizer.h"
#include "assets/hotload/HotAssembly.h"
#include "battle/ui/DamageNumberFactory.h"
#include "engine/app/Application.h"
#include "engine/core/ControlCharacters.h"
#include "engine/input/Input.h"
#include "engine/tasks/FrameWait.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MsgDispatcher.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"
#include "platform/RSATool.h"
#include "runtime/hotrt/HotValue.h"
#include "runtime/sdk/DeveloperConsole.h"
#include "startup/HotContract.h"
#include "startup/SamsungStoreSettings.h"
#include "ui/UIManager.h"

namespace Vostrelin {

using runtime::sdk::DeveloperConsole;

namespace {

bool InEditor() { return engine::Application::Platform() == engine::RuntimePlatform::LinuxEditor; }

// The app's data folder: the one that holds its streaming assets.
std::string DataPath() {
  // Cuts the last path part: "/app/Data/StreamingAssets" gives "/app/Data". A path without a slash
  // is returned whole.
  const std::string streaming = engine::Application::StreamingAssetsPath();
  const size_t slash = streaming.find_last_of('/');
  return slash == std::string::npos ? streaming : streaming.substr(0, slash);
}

}  // namespace

std::string HotGameManagerComponent::SunsamEvt::ToJson() const {
  // The ordered type writes the fields in the order they are added; the plain json type would sort
  // them by name.
  nlohmann::ordered_json body;
  body["applyNo"] = applyNo;
  body["uid"] = uid;
  body["si"] = si;
  body["bt"] = bt;
  body["sign"] = sign;
  // A uid that is no valid UTF-8 is sent with replacement characters rather than not at all.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void HotGameManagerComponent::Awake() {
  ComponentSingleton::Awake();
  WakeUp();
}

void HotGameManagerComponent::WakeUp() {
  // Taken here as the baseline, so the first Update does not report a change.
  _currentResolution = engine::Screen::currentResolution();
  // The single argument must match the constructor HotContractCheck asks for; the returned
  // instance is not kept here.
  BrimelFrame::ABFrame::HotAssembly::GetInstance(
      HotContract::kHotGameManager,
      std::vector<runtime::hotrt::HotValue>{runtime::hotrt::EngineObjectRef(sceneObject())});
  if (InEditor() || DeveloperConsole::EngineConsoleVisible()) {
    if (mUseDebugConle) DeveloperConsole::Init(true, std::string(HotContract::kAssemblyName));
    MyDebuger::InitLogger(LogLevel::All);
  } else {
    MyDebuger::Log("not found device id " + BrimelFrame::Tool::MathTool::GetUUIDByCreateFile());
  }
  MyDebuger::Log("screen width " + std::to_string(engine::Screen::width()) + " screen height " +
                 std::to_string(engine::Screen::height()));
}

void HotGameManagerComponent::Update() {
  DamageNumberFactory::Update();
  if (engine::Input::GetKeyDown(engine::KeyCode::S)) {
    const std::string path = DataPath() + "/ABAnalizerInfo.xml";
    if (saveAnalizerInfo) {
      saveAnalizerInfo(path);
    } else {
      BrimelFrame::ABFrame::ResourceAnalizer::SaveAnalizerInfo(path);
    }
  }
  WatchResolution();
}

void HotGameManagerComponent::WatchResolution() {
  const engine::Resolution now = engine::Screen::currentResolution();
  // Only width and height count as a change.
  if (now.width == _currentResolution.width && now.height == _currentResolution.height) return;
  BrimelFrame::MsgDispatcher::Send(UpdateResolutionKey);
  // Stored after the notice, so each change is announced once and the next frame compares with the
  // new size.
  _currentResolution = now;
  if (viewPresenter) {
    viewPresenter(kTopTipsView, kResolutionTips);
  } else {
    BrimelFrame::UI::UIManager::ShowView(kTopTipsView, true, support::lang::Box(std::string(kResolutionTips))).Forget();
  }
}

void HotGameManagerComponent::OnGUI() { DeveloperConsole::Draw(); }

void HotGameManagerComponent::SendEvtToSunSam(int32_t scene, std::string uid) {
  SendReport(scene, std::move(uid)).Forget();
}

// The uid is taken by value because the task outlives the call that started it and needs the text
// again for a retry.
engine::tasks::Task<void> HotGameManagerComponent::SendReport(int32_t scene, std::string uid) {
  if (engine::Application::Identifier() != SamsungStoreSettings::kPackageIdentifier) co_return;
  const SamsungStoreSettings& settings = SamsungStoreSettings::Current();
  if (settings.couponHost.empty() || settings.applyNo.empty()) {
    MyDebuger::LogError("UploadSamsunEvt: the coupon service is not set up in this build");
    co_return;
  }
  // The signed text must carry the same values as the event built below, including the fixed "0"
  // for si. With applyNo "A1", uid "u7" and scene 3 it is "applyNo=A1&uid=u7&si=0&bt=3".
  const std::string text =
      "applyNo=" + settings.applyNo + "&uid=" + uid + "&si=0&bt=" + std::to_string(scene);
  // A key that does not sign is logged once there; trying again would fail the same way.
  const std::optional<std::string> sign = platform::RSATool::TrySign(text, settings.signingKey.PrivateKey);
  if (!sign) co_return;
  SunsamEvt evt{settings.applyNo, uid, "0", scene, *sign};
  engine::WebRequest request =
      engine::WebRequest::Post(settings.couponHost + kCouponPath, evt.ToJson(), kCouponContentType);
  // A catch block may not contain co_await, so the error text is carried out of it and the waiting
  // is done below.
  std::string failure;
  try {
    co_await request.SendWebRequest();
  } catch (const engine::WebRequestError& error) {
    failure = error.what();
  }
  if (failure.empty()) {
    MyDebuger::Log("UploadSamsunEvt " + engine::EscapedText(request.text()));
    co_return;
  }
  MyDebuger::LogError("/www ERROR/" + engine::EscapedText(failure));
  co_await engine::tasks::Delay(1);
  // The retry is a new task that goes through the checks, signing and post again; it repeats until
  // a request succeeds or an early check returns.
  SendEvtToSunSam(scene, std::move(uid));
}

}  // namespace Vostrelin
