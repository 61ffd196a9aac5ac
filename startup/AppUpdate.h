#pragma once
// The whole-app update: downloads the app package of a newer bundle code from the content network
// into persistent storage and hands it to the app's Android install tool, which, as the platform's
// installer, takes only a package signed by the running app's signer.
//
// A package is installed only when it is whole and, when the update information publishes a
// digest, when its SHA-256 matches; it is kept in memory up to kMaxPackageBytes and written
// through a temporary name. A download that fails, a package that does not match and a package the
// tool refuses are logged, the file is deleted and the download starts again after a second (real
// time, as the game may be paused). One download at a time: a CheckUpdate while one runs does
// nothing. The app quits 3.5 s after a package from a download reached the installer; a package
// already in storage is installed at once without a quit. Logs show addresses without their
// query or credentials. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/sdk/AppInstallTool.h"

namespace engine {
class WebRequest;
}

namespace BrimelFrame::ABFrame {

class AppUpdate {
 public:
  static constexpr float kInstallDelaySeconds = 0.5f;
  static constexpr float kQuitDelaySeconds = 3.5f;
  static constexpr float kRetrySeconds = 1.0f;
  static constexpr uint64_t kMaxPackageBytes = runtime::sdk::AppInstallTool::kMaxPackageBytes;

  static AppUpdate& Instance();

  // Starts the update of the package at loadApkUrl, stored as "<persistent>/<apkVersion>.apk".
  // sha256: the digest the update information publishes for it, when it does.
  void CheckUpdate(const std::string& loadApkUrl, int32_t apkVersion,
                   std::optional<std::string> sha256 = std::nullopt);
  // The running download's progress, 0..1; 1 when there is none.
  float DownLoadProgress() const;
  // Deletes the local package, disposes the running download and ends its retries.
  void Destory();

  bool updating() const;
  const std::string& localPath() const;

  struct State;

 private:
  AppUpdate();
  std::shared_ptr<State> state_;
};

// "scheme://host[:port]/path" of an address: what a log may show of it.
std::string LoggableAddress(const std::string& url);

}  // namespace BrimelFrame::ABFrame
