#pragma once
// What every load mode shares: the addresses on the content network and the local bundle folder,
// the readers of the update information, the MD5 table and the catalogue, the MD5-checked local
// bundle read, the saving of downloads and the start-up progress.
//
// Network reads (NetworkFetch) retry every second for as long as they fail (a table that cannot be parsed counts
// as a failure); they loop rather than nest. The update information, the catalogue and the MD5 table
// carry "?" and the local minute so that edge caches are bypassed; bundles carry nothing.
// Main thread only. The coroutines use the object after each wait: it must outlive them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/CDNABUpdateInfo.h"
#include "assets/VersionInfo.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleArchive.h"
#include "engine/core/Ref.h"
#include "assets/tables/AssetBundleConfig.h"
#include "engine/tasks/Task.h"

namespace engine {
class WebRequest;
}

namespace BrimelFrame::ABFrame {

using assets::tables::AssetBundleConfig;

class BaseABHelper {
 public:
  using ConfigCallback = std::function<void(std::optional<AssetBundleConfig>)>;

  static constexpr float kProgressSeconds = 2.1f;
  static constexpr std::string_view kCdnStreamingFolder = "StreamingAssets/";

  BaseABHelper() = default;
  virtual ~BaseABHelper() = default;
  BaseABHelper(const BaseABHelper&) = delete;
  BaseABHelper& operator=(const BaseABHelper&) = delete;

  virtual void LoadABConfig(ConfigCallback cb) = 0;
  virtual engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name) = 0;
  virtual void InitCDNurl();
  virtual engine::tasks::Task<std::optional<CDNABUpdateInfo>> GetUseCDNConfig();

  // Raises NullReferenceError without version settings or without the running platform's record.
  void InitUrl();

  // Started without an await; fills the MD5 map once.
  engine::tasks::Task<void> GetABMD5Info();
  // Raises when the built-in table is missing or unreadable.
  void GetABMD5InfoByLocal();
  engine::tasks::Task<std::optional<AssetBundleConfig>> GetAssetBundleConfigByCDN();
  engine::tasks::Task<std::optional<AssetBundleConfig>> GetAssetBundleConfigByLocal();

  // The bundle from persistent storage when its MD5 equals the table's; null otherwise.
  engine::Ref<engine::AssetBundle> GetLocalAssetBundle(const std::string& name);
  // Writes a finished download atomically and loads it. A download that differs from the MD5 table
  // (compared without regard to case, unlike the local check) raises WebRequestError and writes
  // nothing, so callers retry it as a failed request. A name that is not storable gives none
  // (logged); a write that fails all the same (a full disk) raises. The request's streamed digest
  // (SetReplyDigest("MD5")) is used when it has one.
  engine::Ref<engine::AssetBundle> SaveBundleToLocal(const engine::WebRequest& req, const std::string& name);
  // The same with the checking and writing, and the decrypting and reading, done on two workers at
  // once (the bytes are taken from the request): the task completes on the frame loop, a frame
  // after the workers ended, with the bundle made there, or with what the save raised.
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> SaveBundleToLocalInBackground(engine::WebRequest& req,
                                                                                     const std::string& name);
  float GetLoadABConfigProgress();

  // The bundle's address on the content network (no query), or none for a rejected name (logged).
  std::optional<std::string> CdnBundleUrl(const std::string& name) const;
  // A safe name (BundleName) that the file system can also hold in the bundle folder: the whole path
  // within PATH_MAX, no file where a folder of the name would go, no folder where the bundle would.
  bool IsStorableName(const std::string& name) const;
  // The most a download of the bundle may bring: its size in the MD5 table (with room for the
  // table's rounding) when listed, else replyLimits.bundle, never more.
  uint64_t BundleReplyLimit(const std::string& name) const;

  // "?" and the local minute, 0 to 59 without a leading zero.
  static std::string MinuteQuery();

  const std::string& ABMD5Version() const { return ABMD5Version_; }
  const std::string& MMyCdnUrl() const { return MMyCdnUrl_; }
  const std::string& MAbMd5CdnUrl() const { return MAbMd5CdnUrl_; }
  const std::string& MABConfigCdnUrl() const { return MABConfigCdnUrl_; }
  const std::string& MCdnSteamingPath() const { return MCdnSteamingPath_; }

  const std::string _cndABUpdateConfig{CDNABUpdateInfo::kFileName};
  std::map<std::string, std::string> MABMd5DicInfo;
  std::optional<AssetBundleConfig> _assetBundleConfig;
  std::string MLocalAssetBundlePath;
  engine::Ref<VersionInfo> MversionInfo;
  std::optional<CDNABUpdateInfo> MUpdateInfo;

  // The most each network read may keep in memory; a reply past it fails and is fetched again.
  struct ReplyLimits {
    uint64_t updateInfo = uint64_t{64} << 10;
    uint64_t table = uint64_t{64} << 20;    // the catalogue and the MD5 table
    uint64_t bundle = uint64_t{256} << 20;  // a bundle the MD5 table gives no size for
  };
  ReplyLimits replyLimits;

 protected:
  void SetMMyCdnUrl(std::string url) { MMyCdnUrl_ = std::move(url); }
  const VersionPlatformInfo& PlatformInfo() const;
  // For the modes without update information: a default record, made on the first request and
  // kept in MUpdateInfo.
  std::optional<CDNABUpdateInfo> DefaultUpdateInfo();

 private:
  // The local path of a bundle, or none for a name that is not storable (logged).
  std::optional<std::string> LocalPath(const std::string& name) const;
  std::optional<std::vector<uint8_t>> ReadBundleBytes(const std::string& path) const;
  // What a save needs to know from the frame loop, taken before it goes to a worker.
  struct BundleSave;
  std::optional<BundleSave> PrepareSave(std::vector<uint8_t> bytes, std::string digest, long responseCode,
                                        const std::string& name) const;
  // Raises for a download that differs from the table (writing nothing) and for a failed write.
  static void WriteChecked(const BundleSave& save);
  // The archive of the saved bytes (decrypted when stored encrypted); null when they give none.
  static std::shared_ptr<engine::BundleArchive> ReadSaved(const BundleSave& save);
  static engine::Ref<engine::AssetBundle> OpenSaved(const std::string& path, std::shared_ptr<engine::BundleArchive> archive);
  static engine::tasks::Task<engine::Ref<engine::AssetBundle>> SaveOnWorkers(std::shared_ptr<const BundleSave> save);
  void FillMd5Map(std::span<const uint8_t> stream);

  std::string ABMD5Version_;
  std::map<std::string, float> _bundleSizes;  // the MD5 table's sizes, which bound the downloads
  std::string MMyCdnUrl_;
  std::string MAbMd5CdnUrl_;
  std::string MABConfigCdnUrl_;
  std::string MCdnSteamingPath_;
  float _timer = 0;
  float _progress = -1;
};

}  // namespace BrimelFrame::ABFrame
