#include "app/DemoRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// The demo runs on the real clock: a few frames keep it short.
TEST(DemoRun, RunsTheFramesAndReportsWhatItDid) {
  vostre::test::CapturedLog log;
  vostre::test::TempFolder data;
  vostre::app::DemoOptions options;
  options.frames = 3;
  options.dataDir = data.Path();
  std::ostringstream out;
  auto result = vostre::app::RunDemo(options, out);
  EXPECT_EQ(result.frames, 3);
  EXPECT_EQ(result.ticks, 0);
  EXPECT_NE(out.str().find("vostre: ran 3 frames in "), std::string::npos) << out.str();
}

}  // namespace
