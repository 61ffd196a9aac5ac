#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fixtures/TempFolder.h"
#include "tests/tools/content/ContentToolRun.h"
#include "tools/content/ContentBuild.h"

namespace {

// The fuzz targets are built with clang beside the main build; they run, for a minute each, only
// when VOSTRE_FUZZ is set, because their time is wall-clock time.
void RunFuzzer(const std::string& target, const std::string& seeds) {
  if (!std::getenv("VOSTRE_FUZZ")) GTEST_SKIP() << "set VOSTRE_FUZZ to run the fuzz targets";
  const std::string binary = std::string(VOSTRE_FUZZ_DIR) + "/" + target;
  if (std::string(VOSTRE_FUZZ_DIR).empty() || !std::filesystem::exists(binary)) {
    GTEST_SKIP() << "no fuzz target " << target << " (built only where clang has libFuzzer)";
  }
  vostre::test::TempFolder work;
  std::filesystem::create_directories(work.File("corpus"));
  const std::string command = binary + " -max_total_time=60 -rss_limit_mb=2048 -artifact_prefix=" + work.File("") +
                              " " + work.File("corpus") + " " + seeds + " > " + work.File("log") + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << work.Read("log");
}

TEST(Fuzz, NrbfReader) { RunFuzzer("fuzz_nrbf_reader", VOSTRE_NRBF_FIXTURES); }

TEST(Fuzz, BundleReader) {
  // The sample's bundles in their plain form are the seeds.
  vostre::test::TempFolder seeds;
  auto description = vostre::content::ContentDescription::Load(vostre::test::SampleDescription());
  description.encrypted = false;
  for (const auto& [path, bytes] : vostre::content::ContentBuild::Make(description)) {
    if (path.rfind("bundles/", 0) == 0) seeds.Write(path.substr(8), bytes);
  }
  RunFuzzer("fuzz_bundle_reader", seeds.Path());
}

}  // namespace
