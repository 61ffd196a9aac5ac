#include "assets/abframe/BaseABHelper.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <exception>
#include <filesystem>

#include "assets/AES.h"
#include "assets/MD5Manager.h"
#include "assets/VersionInfoSource.h"
#include "assets/abframe/BundleName.h"
#include "assets/abframe/NetworkFetch.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "framework/MyDebuger.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
#include "support/nrbf/NrbfError.h"
#include "assets/tables/ABMD5.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FromResult.h"

namespace BrimelFrame::ABFrame {

using engine::WebRequest;
using engine::WebRequestError;
using engine::tasks::Task;

namespace {

// Built-in text assets are named after the file up to its first ".".
std::string ResourceName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// Digests are hex text; a table written with upper-case digits still names the same digest.
bool SameDigest(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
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
  while (!MUpdateInfo) {
    MyDebuger::Log("GetUseCDNConfig");
    const std::string url = MMyCdnUrl_ + _cndABUpdateConfig + MinuteQuery();
    std::string text;
    NetworkFetch::ReplyReader read = [&](const WebRequest& reply) {
      text = reply.text();
      result = CDNABUpdateInfo::FromJson(text);
      return result.has_value();
    };
    const FetchOutcome outcome = co_await NetworkFetch::Once(url, replyLimits.updateInfo, read);
    ++attempts;
    if (outcome.Taken()) break;
    // g++ 12 frees a temporary of a conditional inside a co_await twice: the line is made first.
    std::string line = outcome.kind == FetchOutcome::Kind::Refused ? url + " error json str " + engine::EscapedText(text) : url + " error " + outcome.failure;
    co_await NetworkFetch::RetryLater(std::move(line));
  }
  if (!result) result = MUpdateInfo;
  for (int32_t i = 0; i < attempts; ++i) MyDebuger::LogTime(" GetUseCDNConfig  ");
  co_return result;
}

void BaseABHelper::FillMd5Map(std::span<const uint8_t> stream) {
  std::optional<assets::tables::ABMD5> table = assets::tables::ReadABMD5(stream);
  if (!table) throw support::nrbf::NrbfError("the stream holds no MD5 table");
  ABMD5Version_ = table->Version.value_or("");
  if (!table->ABMD5List) return;
  // Filled aside and swapped in, so that running out of memory half-way leaves the map as it was
  // (a half-filled map would end the retries of the network read). A null name or digest is read
  // as the empty one: no bundle is called "" and no file's digest is "".
  std::map<std::string, std::string> md5s = MABMd5DicInfo;
  std::map<std::string, float> sizes = _bundleSizes;
  for (const auto& entry : *table->ABMD5List) {
    const std::string name = entry.Name.value_or("");
    md5s[name] = entry.Md5.value_or("");
    sizes[name] = entry.Size;
  }
  MABMd5DicInfo.swap(md5s);
  _bundleSizes.swap(sizes);
}

uint64_t BaseABHelper::BundleReplyLimit(const std::string& name) const {
  const auto listed = _bundleSizes.find(name);
  if (listed == _bundleSizes.end()) return replyLimits.bundle;
  const double size = listed->second;
  // The size is a float: above 16 MB it is rounded, so a little room is left.
  const double room = std::ceil(size * (1.0 + 1e-6)) + 1.0;
  if (!(size > 0) || !(room < static_cast<double>(replyLimits.bundle))) return replyLimits.bundle;
  return static_cast<uint64_t>(room);
}

Task<void> BaseABHelper::GetABMD5Info() {
  while (MABMd5DicInfo.empty()) {
    const std::string url = MAbMd5CdnUrl_ + MinuteQuery();
    NetworkFetch::ReplyReader read = [this](const WebRequest& reply) {
      FillMd5Map(reply.data());
      return true;
    };
    const FetchOutcome outcome = co_await NetworkFetch::Once(url, replyLimits.table, read);
    if (outcome.Taken()) co_return;
    co_await NetworkFetch::RetryLater(" GetABMDInfo Error " + outcome.failure + " url " + url);
  }
}

void BaseABHelper::GetABMD5InfoByLocal() {
  std::string name = ResourceName(MversionInfo->ABMD5FileName);
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
  if (!asset) throw support::lang::NullReferenceError("no built-in MD5 table " + name);
  const std::string& bytes = asset->Bytes();
  FillMd5Map(support::lang::AsBytes(bytes));
}

Task<std::optional<AssetBundleConfig>> BaseABHelper::GetAssetBundleConfigByCDN() {
  while (true) {
    const std::string url = MABConfigCdnUrl_ + MinuteQuery();
    _assetBundleConfig.reset();
    const std::string timerKey = " LoadCDNConfigInfo  " + url;
    MyDebuger::LogTime(timerKey);
    NetworkFetch::ReplyReader read = [this](const WebRequest& reply) {
      _assetBundleConfig = assets::tables::ReadAssetBundleConfig(reply.data());
      return true;
    };
    const FetchOutcome outcome = co_await NetworkFetch::Once(url, replyLimits.table, read);
    if (outcome.Taken()) {
      MyDebuger::LogTime(timerKey);
      co_return _assetBundleConfig;
    }
    co_await NetworkFetch::RetryLater(" LoadCDNConfigInfo Error " + outcome.failure);
    if (!engine::Application::IsPlaying()) co_return std::nullopt;
  }
}

Task<std::optional<AssetBundleConfig>> BaseABHelper::GetAssetBundleConfigByLocal() {
  static constexpr std::string_view kTimerKey = " Resources AssetbundleConfig  ";
  MyDebuger::LogTime(kTimerKey);
  std::shared_ptr<engine::AssetRequest> load = engine::Resources::LoadAsync(ResourceName(MversionInfo->ABConfigName));
  while (!load->IsDone()) co_await engine::tasks::NextFrame();
  std::optional<AssetBundleConfig> config;
  engine::Ref<engine::TextAsset> asset = load->Asset().Cast<engine::TextAsset>();
  if (asset) {
    const std::string& bytes = asset->Bytes();
    config = assets::tables::ReadAssetBundleConfig(
        support::lang::AsBytes(bytes));
    _assetBundleConfig = config;
  }
  MyDebuger::LogTime(kTimerKey);
  co_return config;
}

bool BaseABHelper::IsStorableName(const std::string& name) const {
  namespace fs = std::filesystem;
  if (!BundleName::IsSafe(name) || MLocalAssetBundlePath.size() + name.size() >= PATH_MAX) return false;
  std::error_code ignored;
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
    const fs::file_status folder = fs::status(MLocalAssetBundlePath + name.substr(0, slash), ignored);
    if (fs::exists(folder) && !fs::is_directory(folder)) return false;
  }
  const fs::file_status file = fs::status(MLocalAssetBundlePath + name, ignored);
  return !fs::exists(file) || fs::is_regular_file(file);
}

std::optional<std::string> BaseABHelper::LocalPath(const std::string& name) const {
  if (!IsStorableName(name)) {
    MyDebuger::LogError("bundle name rejected " + engine::EscapedText(name));
    return std::nullopt;
  }
  return MLocalAssetBundlePath + name;
}

std::optional<std::string> BaseABHelper::CdnBundleUrl(const std::string& name) const {
  if (!BundleName::IsSafe(name)) {
    MyDebuger::LogError("bundle name rejected " + engine::EscapedText(name));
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
  return engine::AssetBundle::LoadFromMemory(support::lang::AsText(*bytes));
}

struct BaseABHelper::BundleSave {
  std::string name;
  std::string path;
  std::vector<uint8_t> bytes;
  bool differs = false;  // from the MD5 table's digest
  long responseCode = 0;
  std::optional<std::string> key;  // the password when stored bundles are encrypted
};

std::optional<BaseABHelper::BundleSave> BaseABHelper::PrepareSave(std::vector<uint8_t> bytes, std::string digest,
                                                                   long responseCode, const std::string& name) const {
  std::optional<std::string> path = LocalPath(name);
  if (!path) return std::nullopt;
  BundleSave save{name, std::move(*path), std::move(bytes), false, responseCode, std::nullopt};
  if (auto listed = MABMd5DicInfo.find(name); listed != MABMd5DicInfo.end()) {
    if (digest.empty()) digest = MD5Manager::Md5(support::lang::AsText(save.bytes));
    save.differs = !SameDigest(digest, listed->second);
  }
  if (PlatformInfo().MEncrypted) save.key = AES::Settings().CommonKey;
  return save;
}

// The two halves of a save touch nothing of the frame loop's and need only the bytes, so two
// workers may run them at once.
void BaseABHelper::WriteChecked(const BundleSave& save) {
  if (save.differs) {
    // A cut or damaged transfer never reaches the final name.
    throw WebRequestError("downloaded bundle " + save.name + " does not match its MD5",
                          engine::WebRequestResult::DataProcessingError, save.responseCode);
  }
  std::filesystem::create_directories(std::filesystem::path(save.path).parent_path());
  // Every later read compares the file with the MD5 table and fetches it again when it differs, so
  // the save need not wait for the disk; the rename still keeps half files from the final name.
  engine::AtomicFile::WriteUnsynced(save.path, std::span(save.bytes));
}

std::shared_ptr<engine::BundleArchive> BaseABHelper::ReadSaved(const BundleSave& save) {
  if (save.differs) return nullptr;  // refused by the write
  // Decrypted from the bytes in hand rather than read back: the file written holds the same.
  std::optional<std::vector<uint8_t>> plain;
  if (save.key) plain = AES::AESBytesDecrypt(save.bytes, save.path, *save.key);
  const std::vector<uint8_t>& bytes = save.key ? *plain : save.bytes;
  if ((save.key && !plain) || bytes.empty()) return nullptr;
  return std::make_shared<engine::BundleArchive>(engine::BundleArchive::Read(support::lang::AsText(bytes)));
}

engine::Ref<engine::AssetBundle> BaseABHelper::OpenSaved(const std::string& path, std::shared_ptr<engine::BundleArchive> archive) {
  if (!archive) return {};
  engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::Open(std::move(*archive), engine::AssetBundle::kMemorySource);
  if (bundle) MyDebuger::Log(path + "LoadOver");
  return bundle;
}

engine::Ref<engine::AssetBundle> BaseABHelper::SaveBundleToLocal(const engine::WebRequest& req, const std::string& name) {
  std::optional<BundleSave> save = PrepareSave(req.data(), req.replyDigest(), req.responseCode(), name);
  if (!save) return {};
  WriteChecked(*save);
  return OpenSaved(save->path, ReadSaved(*save));
}

Task<engine::Ref<engine::AssetBundle>> BaseABHelper::SaveBundleToLocalInBackground(engine::WebRequest& req, const std::string& name) {
  std::optional<BundleSave> save = PrepareSave(req.TakeData(), req.replyDigest(), req.responseCode(), name);
  if (!save) return engine::tasks::FromResult(engine::Ref<engine::AssetBundle>());
  return SaveOnWorkers(std::make_shared<const BundleSave>(std::move(*save)));
}

Task<engine::Ref<engine::AssetBundle>> BaseABHelper::SaveOnWorkers(std::shared_ptr<const BundleSave> save) {
  using Archive = std::shared_ptr<engine::BundleArchive>;
  Task<bool> written = engine::tasks::RunInBackground<bool>([save] {
    WriteChecked(*save);
    return true;
  });
  Task<Archive> read = engine::tasks::RunInBackground<Archive>([save] { return ReadSaved(*save); });
  // Both halves are seen through; what the write raised (a download that differs, a failed write)
  // is the save's failure, ahead of anything the read raised.
  std::exception_ptr writeFailure;
  try {
    co_await written;
  } catch (...) {
    writeFailure = std::current_exception();
  }
  Archive archive;
  try {
    archive = co_await read;
  } catch (...) {
    if (!writeFailure) throw;
  }
  if (writeFailure) std::rethrow_exception(writeFailure);
  co_return OpenSaved(save->path, std::move(archive));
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
