#include "assets/abframe/BaseABHelper.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "assets/AES.h"
#include "assets/MD5Manager.h"
#include "assets/VersionInfoSource.h"
#include "assets/abframe/BundleName.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "support/lang/Exceptions.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/tables/ABMD5.h"
#include "support/tasks/FrameWait.h"

namespace BrimelFrame::ABFrame {

using engine::WebRequest;
using engine::WebRequestError;
using support::tasks::Task;

namespace {

// Built-in text assets are named after the file up to its first ".".
std::string ResourceName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::string BaseABHelper::MinuteQuery() {
  auto local = engine::Time::LocalNow();
  auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  auto minute = std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count() % 60;
  return "?" + std::to_string(minute);
}

const VersionPlatformInfo& BaseABHelper::PlatformInfo() const {
  const VersionPlatformInfo* info = MversionInfo->GetCurPlatformInfo();
  if (!info) throw support::lang::NullReferenceError("no version settings for the running platform");
  return *info;
}

std::optional<CDNABUpdateInfo> BaseABHelper::DefaultUpdateInfo() {
  if (!MUpdateInfo) MUpdateInfo = CDNABUpdateInfo{};
  return MUpdateInfo;
}

void BaseABHelper::InitUrl() {
  MversionInfo = VersionInfoSource::MVersionInfo();
  if (!MversionInfo) throw support::lang::NullReferenceError("no version settings");
  MLocalAssetBundlePath = engine::Application::PersistentDataPath() + "/" + MversionInfo->ABZipFloderName + "/";
  // A run killed mid-save leaves its temporary files; nothing else would ever remove them.
  engine::AtomicFile::RemoveStaleTemporaries(MLocalAssetBundlePath);
  InitCDNurl();
  MAbMd5CdnUrl_ = MMyCdnUrl_ + MversionInfo->ABMD5FileName;
  MABConfigCdnUrl_ = MMyCdnUrl_ + MversionInfo->ABConfigName;
  MCdnSteamingPath_ = MMyCdnUrl_ + std::string(kCdnStreamingFolder);
}

void BaseABHelper::InitCDNurl() {
  std::string identifier = MversionInfo->PackageName();
  MMyCdnUrl_ = PlatformInfo().CDNUrl;
  if (!identifier.empty()) MMyCdnUrl_ += identifier + "/";
}

Task<std::optional<CDNABUpdateInfo>> BaseABHelper::GetUseCDNConfig() {
  // Each attempt ends the stopwatch once, as each nested retry did.
  int32_t attempts = 0;
  std::optional<CDNABUpdateInfo> result;
  while (true) {
    if (MUpdateInfo) {
      result = MUpdateInfo;
      break;
    }
    MyDebuger::Log("GetUseCDNConfig");
    std::string url = MMyCdnUrl_ + _cndABUpdateConfig + MinuteQuery();
    WebRequest request = WebRequest::Get(url);
    std::string failure;
    bool sent = false;
    try {
      co_await request.SendWebRequest();
      sent = true;
    } catch (const WebRequestError& error) {
      failure = error.what();
    }
    ++attempts;
    if (sent) {
      std::string text = request.text();
      result = CDNABUpdateInfo::FromJson(text);
      request.Dispose();
      if (result) break;
      MyDebuger::LogError(url + " error json str " + text);
    } else {
      request.Dispose();
      MyDebuger::LogError(url + " error " + failure);
    }
    co_await support::tasks::Delay(kRetrySeconds);
  }
  for (int32_t i = 0; i < attempts; ++i) MyDebuger::LogTime(" GetUseCDNConfig  ");
  co_return result;
}

void BaseABHelper::FillMd5Map(std::span<const uint8_t> stream) {
  std::optional<support::nrbf::tables::ABMD5> table = support::nrbf::tables::ReadABMD5(stream);
  if (!table) throw support::nrbf::NrbfError("the stream holds no MD5 table");
  ABMD5Version_ = table->Version.value_or("");
  if (!table->ABMD5List) return;
  // A null name or digest is read as the empty one: no bundle is called "" and no file's digest is "".
  for (const auto& entry : *table->ABMD5List) MABMd5DicInfo[entry.Name.value_or("")] = entry.Md5.value_or("");
}

Task<void> BaseABHelper::GetABMD5Info() {
  while (MABMd5DicInfo.empty()) {
    std::string url = MAbMd5CdnUrl_ + MinuteQuery();
    WebRequest request = WebRequest::Get(url);
    std::string failure;
    bool filled = false;
    try {
      co_await request.SendWebRequest();
      FillMd5Map(request.data());
      filled = true;
    } catch (const WebRequestError& error) {
      failure = error.what();
    } catch (const support::nrbf::NrbfError& error) {
      // A 200 with an error page or a cut body: fetch again like a failed request.
      failure = error.what();
    }
    request.Dispose();
    if (filled) co_return;
    MyDebuger::LogError(" GetABMDInfo Error " + failure + " url " + url);
    co_await support::tasks::Delay(kRetrySeconds);
  }
}

void BaseABHelper::GetABMD5InfoByLocal() {
  std::string name = ResourceName(MversionInfo->ABMD5FileName);
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
  if (!asset) throw support::lang::NullReferenceError("no built-in MD5 table " + name);
  const std::string& bytes = asset->Bytes();
  FillMd5Map(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

Task<std::optional<AssetBundleConfig>> BaseABHelper::GetAssetBundleConfigByCDN() {
  while (true) {
    std::string url = MABConfigCdnUrl_ + MinuteQuery();
    _assetBundleConfig.reset();
    std::string timerKey = " LoadCDNConfigInfo  " + url;
    MyDebuger::LogTime(timerKey);
    WebRequest request = WebRequest::Get(url);
    std::string failure;
    bool read = false;
    try {
      co_await request.SendWebRequest();
      _assetBundleConfig = support::nrbf::tables::ReadAssetBundleConfig(request.data());
      read = true;
    } catch (const WebRequestError& error) {
      failure = error.what();
    } catch (const support::nrbf::NrbfError& error) {
      failure = error.what();
    }
    request.Dispose();
    if (read) {
      MyDebuger::LogTime(timerKey);
      co_return _assetBundleConfig;
    }
    MyDebuger::LogError(" LoadCDNConfigInfo Error " + failure);
    co_await support::tasks::Delay(kRetrySeconds);
    if (!engine::Application::IsPlaying()) co_return std::nullopt;
  }
}

Task<std::optional<AssetBundleConfig>> BaseABHelper::GetAssetBundleConfigByLocal() {
  static constexpr std::string_view kTimerKey = " Resources AssetbundleConfig  ";
  MyDebuger::LogTime(kTimerKey);
  std::shared_ptr<engine::AssetRequest> load = engine::Resources::LoadAsync(ResourceName(MversionInfo->ABConfigName));
  while (!load->IsDone()) co_await support::tasks::NextFrame();
  std::optional<AssetBundleConfig> config;
  engine::Ref<engine::TextAsset> asset = load->Asset().Cast<engine::TextAsset>();
  if (asset) {
    const std::string& bytes = asset->Bytes();
    config = support::nrbf::tables::ReadAssetBundleConfig(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    _assetBundleConfig = config;
  }
  MyDebuger::LogTime(kTimerKey);
  co_return config;
}

std::optional<std::string> BaseABHelper::LocalPath(const std::string& name) const {
  if (!BundleName::IsSafe(name)) {
    MyDebuger::LogError("bundle name rejected " + name);
    return std::nullopt;
  }
  return MLocalAssetBundlePath + name;
}

std::optional<std::string> BaseABHelper::CdnBundleUrl(const std::string& name) const {
  if (!BundleName::IsSafe(name)) {
    MyDebuger::LogError("bundle name rejected " + name);
    return std::nullopt;
  }
  return MCdnSteamingPath_ + BundleName::UrlEncoded(name);
}

std::optional<std::vector<uint8_t>> BaseABHelper::ReadBundleBytes(const std::string& path) const {
  if (PlatformInfo().MEncrypted) return AES::AESFileByteDecrypt(path, AES::Settings().CommonKey);
  return AES::AESFileByteDecrypt(path);
}

engine::Ref<engine::AssetBundle> BaseABHelper::GetLocalAssetBundle(const std::string& name) {
  std::optional<std::string> path = LocalPath(name);
  if (!path) return {};
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(*path, ignored)) return {};
  auto listed = MABMd5DicInfo.find(name);
  if (listed == MABMd5DicInfo.end()) return {};
  if (MD5Manager::Instance()->BuildFileMd5(*path) != listed->second) return {};
  std::optional<std::vector<uint8_t>> bytes = ReadBundleBytes(*path);
  if (!bytes || bytes->empty()) return {};
  return engine::AssetBundle::LoadFromMemory(AsText(*bytes));
}

engine::Ref<engine::AssetBundle> BaseABHelper::SaveBundleToLocal(const engine::WebRequest& req, const std::string& name) {
  std::optional<std::string> path = LocalPath(name);
  if (!path) return {};
  const std::vector<uint8_t>& downloaded = req.data();
  auto listed = MABMd5DicInfo.find(name);
  if (listed != MABMd5DicInfo.end() && MD5Manager::Md5(AsText(downloaded)) != listed->second) {
    // A cut or damaged transfer never reaches the final name.
    throw WebRequestError("downloaded bundle " + name + " does not match its MD5",
                          engine::WebRequestResult::DataProcessingError, req.responseCode());
  }
  std::filesystem::create_directories(std::filesystem::path(*path).parent_path());
  // Every later read compares the file with the MD5 table and fetches it again when it differs, so
  // the save need not wait for the disk; the rename still keeps half files from the final name.
  engine::AtomicFile::WriteUnsynced(*path, std::span(downloaded));
  std::optional<std::vector<uint8_t>> bytes = ReadBundleBytes(*path);
  if (!bytes || bytes->empty()) return {};
  engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(AsText(*bytes));
  if (bundle) MyDebuger::Log(*path + "LoadOver");
  return bundle;
}

float BaseABHelper::GetLoadABConfigProgress() {
  if (_assetBundleConfig && !MABMd5DicInfo.empty()) return 1.0f;
  if (_progress < 0) {
    _progress = 0;
    _timer = engine::Time::time();
  }
  _progress = std::clamp((engine::Time::time() - _timer) / kProgressSeconds, 0.0f, 1.0f);
  return _progress * 0.9f;
}

}  // namespace BrimelFrame::ABFrame
