#pragma once
// Stand-in for the app's own Android install tool, reached through the Android bridge: a
// singleton ("instance"), Init with the current activity, and installApk with a package file. Off
// Android the bridge has no such classes, so reaching it raises AndroidBridgeError. Like the
// platform's installer, it accepts a package only when the package is signed by the running app's
// signer; the stand-in reads the signer's fingerprint from the package's "META-INF/VOSTRE.SIGNER"
// entry (the package is a zip, as an app package is). Every hand-over is recorded, accepted or
// refused, for tests and the host's log. Main thread only.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace runtime::sdk {

class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct InstallRecord {
  std::string path;
  bool accepted = false;
  std::string refusal;  // why a refused package was refused
};

class AppInstallTool {
 public:
  static constexpr const char* kSignerEntry = "META-INF/VOSTRE.SIGNER";
  // A package larger than this is refused before it is read.
  static constexpr uint64_t kMaxPackageBytes = uint64_t{512} << 20;

  // The engine player's "currentActivity"; raises AndroidBridgeError off Android.
  static std::string CurrentActivity();
  // The tool's static "instance"; raises AndroidBridgeError off Android.
  static std::shared_ptr<AppInstallTool> instance();

  void Init(const std::string& activity);
  const std::string& activity() const { return activity_; }
  // Hands the package to the system installer; false (recorded with the reason) when the package
  // cannot be read or its signer is not the running app's.
  bool installApk(const std::string& path);

  // The running app's signing fingerprint (lower-case hex); a development value unless set.
  static std::string RunningSigner();
  static void SetRunningSigner(std::string fingerprint);
  static std::vector<InstallRecord> Installs();
  // Forgets the instance, the signer and the records.
  static void Reset();

 private:
  std::string activity_;
};

}  // namespace runtime::sdk
