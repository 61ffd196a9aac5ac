/*
 * Runs the program as a child process and hands its exit status and captured output back to the
 * test. A test edits the loaded description, calls Build to write the content and network folders,
 * then calls Run or RunOnNetwork and checks the outcome and the server's request log. Edits made
 * after Build reach the program only through another Build. The data folder lasts for the whole
 * test, so a second run starts from what the first one stored.
 */
#pragma once
// End-to-end runs of `vostre run`, each in its own process, on a content build made from the
// sample description of this build (its signed module, five images and configuration database),
// with the development trust settings in the built-in resources and the content network served
// from a loopback server.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/content/writers/Ed25519PrivateKey.h"
#include "tools/content/writers/EnvelopeWriter.h"
#include "runtime/hotrt/HostAbi.h"
#include "support/lang/ByteView.h"
#include "tests/fixtures/ContentServer.h"
#include "tests/fixtures/TempFolder.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentDescription.h"

extern char** environ;

namespace vostre::test {

// Status is the exit code, or -1 when the process could not be started or did not exit by itself,
// for example when a signal ended it.
struct RoadOutcome {
  int status = -1;
  std::string out;
  std::string err;

  bool Logged(const std::string& text) const { return err.find(text) != std::string::npos; }
};

class RoadFixture : public testing::Test {
 protected:
  static constexpr const char* kModulePath = "Assets/Configs/HotFixAssembly/HotFix_Vostre.dll.bytes";
  static constexpr const char* kModuleRan = "HotFix_Vostre module code running";

  void SetUp() override {
    description = vostre::content::ContentDescription::Load(std::string(VOSTRE_SAMPLE_WORK) + "/content.json");
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Returns a reference into the description, so an edit through it counts at the next Build.
  // Removing assets from the same bundle can invalidate the reference. An unknown path throws, so
  // a mistyped one cannot pass as a change.
  vostre::content::AssetSource& Asset(const std::string& path) {
    for (auto& bundle : description.bundles) {
      for (auto& asset : bundle.assets) {
        if (asset.path == path) return asset;
      }
    }
    throw std::runtime_error("no asset " + path);
  }
  // Drops the path from each bundle that lists it. A path that is not there is no error, and a
  // bundle left without assets stays in the description.
  void RemoveAsset(const std::string& path) {
    for (auto& bundle : description.bundles) std::erase_if(bundle.assets, [&](const auto& asset) { return asset.path == path; });
  }

  // The module as the build signed it, signed again with another header or key.
  std::string ResignedModule(runtime::hotrt::EnvelopeHeader header, const runtime::hotrt::Ed25519PrivateKey& key) const {
    const std::string payload = ReadFile(VOSTRE_HOT_MODULE);
    const auto bytes = runtime::hotrt::EnvelopeWriter::Write(
        header, support::lang::AsBytes(payload), key);
    return std::string(bytes.begin(), bytes.end());
  }
  static runtime::hotrt::Ed25519PrivateKey DevKey() { return runtime::hotrt::Ed25519PrivateKey::FromPem(ReadFile(VOSTRE_DEV_KEY)); }
  // The header names its signer by the key's id, so a header made from one key and signed with
  // another gives a mismatched envelope.
  static runtime::hotrt::EnvelopeHeader ModuleHeader(const runtime::hotrt::Ed25519PrivateKey& key) {
    return {"assembly", "HotFix_Vostre", std::string(runtime::hotrt::HostAbi::Id()), 1, key.PublicKey().KeyId()};
  }

  // Builds the description into content/ (built-in resources and archive) and cdn/.
  void Build() {
    files = vostre::content::ContentBuild::Make(description);
    // Only these three groups reach the disk; whatever else the build made can still be read from
    // `files`.
    for (const auto& [path, bytes] : files) {
      if (path.starts_with("Resources/")) WriteFile(content.File(path), bytes);
      if (path == "StreamingAssets.zip") WriteFile(content.File(path), bytes);
      // Cuts the four characters of "cdn/", so "cdn/app/x" becomes "app/x" below the served
      // folder.
      if (path.starts_with("cdn/")) WriteFile(cdn.File(path.substr(4)), bytes);
    }
    // Written after the loop, so it replaces a trust asset of the same name from the build.
    WriteFile(content.File("Resources/HotUpdateTrust.asset"), ReadFile(VOSTRE_DEV_TRUST));
  }

  // `vostre run` with these options after the content and data folders; output captured.
  RoadOutcome Run(std::vector<std::string> options = {}) {
    std::vector<std::string> args = {VOSTRE_PROGRAM, "run", "--content", content.Path(), "--data", data.Path(), "--timeout", "30"};
    args.insert(args.end(), options.begin(), options.end());
    // The pointers refer to the strings in `args`, which must not change or grow from here until
    // the spawn. The null pointer ends the list, as posix_spawn requires.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Numbered per run, so the second run writes out1 and err1 and leaves out0 and err0 readable.
    // Plain files take output of any length, where a full pipe would block the child while this
    // process waits for it.
    const std::string outFile = logs.File("out" + std::to_string(runs));
    const std::string errFile = logs.File("err" + std::to_string(runs));
    ++runs;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    RoadOutcome outcome;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << argv[0];
      return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(outFile);
    outcome.err = ReadFile(errFile);
    return outcome;
  }
  RoadOutcome RunOnNetwork(std::vector<std::string> options = {}) {
    // Placed first, so the test's own options still come after it on the command line.
    options.insert(options.begin(), {"--cdn", server.Url("/")});
    return Run(options);
  }

  // Requests the server saw, as path with "?query" when one was sent, under the app's folder.
  std::vector<std::string> Requested() const {
    std::vector<std::string> seen;
    const std::string prefix = "/" + description.appIdentifier + "/";
    for (const auto& request : server.Log()) {
      // A request outside the app's folder keeps its full path and leading slash, which makes it
      // stand out in a comparison.
      std::string path = request.path.starts_with(prefix) ? request.path.substr(prefix.size()) : request.path;
      seen.push_back(request.query.empty() ? path : path + "?" + request.query);
    }
    return seen;
  }
  std::vector<std::string> BundleRequests() const {
    std::vector<std::string> bundles;
    for (const auto& path : Requested()) {
      // The prefix is 16 characters long, so "StreamingAssets/ui/a.ab?v=1" gives "ui/a.ab?v=1";
      // the query stays.
      if (path.starts_with("StreamingAssets/")) bundles.push_back(path.substr(16));
    }
    return bundles;
  }
  std::string CataloguePath() const { return "/" + description.appIdentifier + "/AssetbundleConfig.bytes"; }
  std::string LocalBundle(const std::string& name) const { return data.File("StreamingAssets/" + name); }

  vostre::content::ContentDescription description;
  vostre::content::BuildFiles files;
  TempFolder content;
  TempFolder cdn;
  TempFolder data;
  TempFolder logs;
  // Declared after `cdn` because members are initialised in declaration order and the server needs
  // that folder's path.
  ContentServer server{cdn.Path()};
  int runs = 0;
};

}  // namespace vostre::test
