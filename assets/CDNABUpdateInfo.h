#pragma once
// The update information "CDNABUpdateInfo.json" that operators place in the app's content-network
// folder: it switches running clients without a new build. Members are the field names, matched
// case-sensitively; missing ones keep the defaults below.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BrimelFrame::ABFrame {

struct CDNABUpdateInfo {
  static constexpr std::string_view kFileName = "CDNABUpdateInfo.json";

  bool UseCDN = false;           // load mode 3 reads the tables from the content network
  bool UseMainUpdate = false;    // the loading screen runs the whole-app update check
  bool OpenLog = true;           // load mode 3 logs everything (else errors only)
  int32_t VersionCode = 1;       // read by nobody
  bool OpenUpdateData = false;   // the loading screen starts analytics
  bool ForceUpdate = false;      // with UseMainUpdate: an app package update is required
  int32_t UpdateBundleCode = 0;  // clients with a lower bundle code must update
  // The SHA-256 of the app package of UpdateBundleCode, 64 lower-case hex digits; optional (empty
  // when absent), so that files without it stay valid. A value of another form is ignored with a
  // warning.
  std::string UpdatePackageSha256 = {};

  // None when the text is not JSON or not one object: the caller fetches again. A member of the wrong
  // type, or a number out of its range (also one beyond any double, 1e400), keeps its default and is
  // named in a warning, since fetching the same document again would never help.
  static std::optional<CDNABUpdateInfo> FromJson(std::string_view text);

  // One object with every member in declaration order (the package digest only when set).
  std::string ToJson() const;

  bool operator==(const CDNABUpdateInfo&) const = default;
};

// The app-update panel opens only when both switches are on and the installed bundle code is lower.
bool NeedsForcedUpdate(const CDNABUpdateInfo& info, int32_t installedBundleCode);

}  // namespace BrimelFrame::ABFrame
