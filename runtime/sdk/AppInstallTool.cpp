/*
 * Checks a package file against the running app's signer and records the outcome. The tool object,
 * the signer and the records live in one process-wide state. Only the calls that reach into the
 * bridge, for the activity and the instance, test the platform; installApk relies on the caller
 * having obtained the tool that way.
 */
#include "runtime/sdk/AppInstallTool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/assets/ZipArchiveReader.h"

namespace runtime::sdk {
namespace {

// In force until SetRunningSigner is called, and again after Reset.
constexpr const char* kDevelopmentSigner = "9f2c4ab1d07e3a5566c1e8f0b2d94a7730e5c61f8a2b9d0e4c7f1a3b5d6e8f90";

struct ToolState {
  std::shared_ptr<AppInstallTool> instance;
  std::string signer = kDevelopmentSigner;
  std::vector<InstallRecord> installs;
};

ToolState& State() {
  static ToolState state;
  return state;
}

void RequireAndroid() {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android)
    throw AndroidBridgeError("the Android bridge is not available on this platform");
}

// The package's signer, or the reason there is none.
std::optional<std::string> SignerOf(const std::string& path, std::string& refusal) {
  // The error_code overload reports a missing file as a value, so it becomes a recorded refusal
  // instead of an exception.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    refusal = "the package cannot be read";
    return std::nullopt;
  }
  // The whole file is read into memory below, so the size is tested first. The limit is 512 << 20
  // = 536870912 bytes; a package of exactly that size still passes.
  if (size > AppInstallTool::kMaxPackageBytes) {
    refusal = "the package is too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string zipError;
  const auto contents = engine::ZipArchiveReader::ReadAll(bytes, zipError);
  if (!contents) {
    refusal = "the package is no valid archive";
    return std::nullopt;
  }
  for (const auto& entry : contents->entries) {
    // The first entry of that name decides, and its bytes are returned untrimmed, so a trailing
    // line break would make the later comparison fail.
    if (entry.name == AppInstallTool::kSignerEntry) return entry.bytes;
  }
  refusal = "the package is not signed";
  return std::nullopt;
}

}  // namespace

std::string AppInstallTool::CurrentActivity() {
  RequireAndroid();
  return "com.unity3d.player.UnityPlayerActivity";
}

std::shared_ptr<AppInstallTool> AppInstallTool::instance() {
  RequireAndroid();
  auto& state = State();
  if (!state.instance) state.instance = std::make_shared<AppInstallTool>();
  return state.instance;
}

void AppInstallTool::Init(const std::string& activity) { activity_ = activity; }

bool AppInstallTool::installApk(const std::string& path) {
  InstallRecord record{path, false, {}};
  const std::optional<std::string> signer = SignerOf(path, record.refusal);
  // SignerOf sets a refusal only when it returns no signer, so this never overwrites an earlier
  // reason.
  if (signer && *signer != State().signer) record.refusal = "the package's signer is not the running app's";
  // Accepted needs both a signer and no refusal; the record is stored either way.
  record.accepted = signer && record.refusal.empty();
  State().installs.push_back(record);
  return record.accepted;
}

std::string AppInstallTool::RunningSigner() { return State().signer; }

void AppInstallTool::SetRunningSigner(std::string fingerprint) { State().signer = std::move(fingerprint); }

std::vector<InstallRecord> AppInstallTool::Installs() { return State().installs; }

// A caller still holding the old tool keeps a working object, but the next instance() makes a new
// one without its activity.
void AppInstallTool::Reset() { State() = ToolState{}; }

}  // namespace runtime::sdk
