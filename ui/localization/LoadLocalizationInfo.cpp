#include "ui/localization/LoadLocalizationInfo.h"

#include <exception>
#include <utility>

#include "assets/BypassCertificate.h"
#include "assets/FolderConfigAssets.h"
#include "assets/abframe/ObjectManager.h"
#include "engine/app/Application.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"
#include "engine/tasks/FrameWait.h"
#include "engine/web/WebRequest.h"
#include "framework/MyDebuger.h"
#include "support/lang/ExceptionText.h"
#include "ui/localization/LanguageTableAddress.h"
#include "ui/localization/LocalizationManager.h"

namespace Localization {
namespace {

// What a log may show of an address: no query (where codes and tokens travel), no control character.
std::string LoggedAddress(const std::string& address) {
  return engine::EscapedText(address.substr(0, address.find('?')));
}

struct Reply {
  bool ok = false;
  std::string text;   // the body on success
  std::string error;  // the error text otherwise
};

engine::tasks::Task<Reply> Get(std::string address) {
  Reply reply;
  try {
    auto request = engine::WebRequest::Get(address);
    request.SetTimeout(LoadLocalizationInfo::kTimeoutSeconds);
    request.SetCertificateHandler(std::make_shared<Vostrelin::WebRequest::BypassCertificate>());
    co_await request.SendWebRequest();
    reply.ok = true;
    reply.text = request.text();
  } catch (...) {
    reply.error = support::lang::ExceptionText(std::current_exception(), "the request failed");
  }
  co_return reply;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string LoadLocalizationInfo::CutAddress(std::string reply) {
  if (reply.find("https") == std::string::npos) Replace(reply, "http", "https");
  const std::size_t start = reply.find("https");
  if (start == std::string::npos) return {};
  const std::size_t end = reply.rfind('"');
  // The cut needs a quote after the address's start; server text is never trusted to have one.
  if (end == std::string::npos || end <= start) return {};
  std::string address = reply.substr(start, end - start);
  if (engine::HasControlCharacter(address)) return {};
  return address;
}

void LoadLocalizationInfo::LoadACLocalizationData() { LoadACLocalizationDataAsync().Forget(); }

engine::tasks::Task<void> LoadLocalizationInfo::LoadACLocalizationDataAsync() { return Fetch(state_); }

engine::tasks::Task<void> LoadLocalizationInfo::MakeFonts() {
  const auto& folders = FolderConfigAssets::Settings();
  try {
    // The object is not kept: its component hands the fonts and languages over when it starts.
    co_await BrimelFrame::ABFrame::ObjectManager::Instance()->InstantiateObject(
        folders.UITemplateFolder + kFontsTemplate + folders.TemplateExtension, true, true);
  } catch (...) {
    engine::Log::Error(support::lang::ExceptionText(std::current_exception(), "the language fonts were not made"));
  }
}

engine::tasks::Task<void> LoadLocalizationInfo::Fetch(std::shared_ptr<State> state) {
  for (;;) {
    if (state->_loaded) co_return;
    state->acReloadCount += 1;
    // One persistent font object is enough; later attempts would only reset the fonts again.
    if (!state->fontsMade) {
      state->fontsMade = true;
      co_await MakeFonts();
    }
    MyDebuger::LogTime(kTimerLabel);
    const std::string serviceAddress = LanguageTableAddress::Get();
    const Reply service = co_await Get(serviceAddress);
    if (!service.ok) {
      engine::Log::Error(service.error + " url:" + LoggedAddress(serviceAddress) + " NetworkState " +
                         engine::NetworkReachabilityName(engine::Application::internetReachability()));
      if (state->acReloadCount >= kMaxAttempts) co_return;
      co_await engine::tasks::Delay(kRetrySeconds);
      continue;
    }
    MyDebuger::LogTime(kTimerLabel);
    const std::string address = CutAddress(service.text);
    if (address.empty()) {
      // The reply itself stays out of the log: it may carry what the address's query carries.
      engine::Log::Error("The language table service named no table address");
      co_return;
    }
    const std::string label = std::string(kTimerLabel) + " url " + LoggedAddress(address);
    MyDebuger::LogTime(label);
    const Reply table = co_await Get(address);
    if (!table.ok) {
      MyDebuger::LogError(table.error);
      if (state->acReloadCount >= kMaxAttempts) co_return;
      co_await engine::tasks::Delay(kRetrySeconds);
      continue;
    }
    MyDebuger::LogTime(label);
    LocalizationManager::LoadACLocalizationData(table.text);
    state->_loaded = true;
  }
}

}  // namespace Localization
