/*
 * Checks MathTool's identifiers, clock readings and text formatting. The device id tests point the
 * application's data path at a temporary folder and follow the id from creation through the file
 * and the in-memory cache. The clock tests set a simulated wall clock, UTC offset and running
 * time, so the results are exact. The formatting tests need no fixture and run tables of inputs
 * and expected strings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Tool::MathTool;

bool IsDeviceId(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

TEST(MathToolTextTest, GuidHasTheBracedHexForm) {
  // The fixed 4 and the 8, 9, a or b are the version and variant marks of a random UUID. The inner
  // braces hold the last eight bytes one by one.
  const std::regex form(R"(\{0x[0-9a-f]{8},0x[0-9a-f]{4},0x4[0-9a-f]{3},\{0x[89ab][0-9a-f](,0x[0-9a-f]{2}){7}\}\})");
  const std::string first = MathTool::GenUUID();
  EXPECT_TRUE(std::regex_match(first, form)) << first;
  EXPECT_NE(MathTool::GenUUID(), first);
}

class DeviceIdTest : public ::testing::Test {
 protected:
  DeviceIdTest() { engine::Application::SetPersistentDataPath(folder.Path()); }
  // The cached id lives outside the fixture, so without this reset the next test would get this
  // one's id and never touch its own folder.
  ~DeviceIdTest() override {
    MathTool::ResetCachedUUID();
    engine::Application::Reset();
  }

  vostre::test::TempFolder folder;
  vostre::test::CapturedLog log;
};

TEST_F(DeviceIdTest, MadeOnceKeptInTheFileAndLogged) {
  const std::string id = MathTool::GetUUIDByCreateFile();
  EXPECT_TRUE(IsDeviceId(id)) << id;
  EXPECT_EQ(folder.Read("OpenId.txt"), id);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"OpenId.txt"});  // no temporary file left
  EXPECT_EQ(log->Texts(engine::LogChannel::Info), std::vector<std::string>{id});

  // Cached until reset; afterwards read back from the file.
  folder.Write("OpenId.txt", "from-another-run");
  EXPECT_EQ(MathTool::GetUUIDByCreateFile(), id);
  MathTool::ResetCachedUUID();
  // The file's text comes back as it stands, without having to look like a generated id.
  EXPECT_EQ(MathTool::GetUUIDByCreateFile(), "from-another-run");
}

TEST_F(DeviceIdTest, AnEmptyFileGetsANewId) {
  folder.Write("OpenId.txt", "");
  const std::string id = MathTool::GetUUIDByCreateFile();
  EXPECT_TRUE(IsDeviceId(id)) << id;
  // The new id must reach the file as well as the caller, or the next run would make another.
  EXPECT_EQ(folder.Read("OpenId.txt"), id);
}

TEST_F(DeviceIdTest, AFailedWriteIsLoggedAndTheNewIdStillReturned) {
  std::filesystem::create_directory(folder.File("OpenId.txt"));  // a folder where the file belongs
  const std::string id = MathTool::GetUUIDByCreateFile();
  EXPECT_TRUE(IsDeviceId(id)) << id;
  const auto errors = log->Texts(engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Finding the prefix at position 0 means the message starts with it; the rest may vary.
  EXPECT_EQ(errors[0].rfind("Writre error ", 0), 0u) << errors[0];
  // The id is cached even though the write failed, so it stays the same until the cache is reset.
  EXPECT_EQ(MathTool::GetUUIDByCreateFile(), id);
}

class MathToolClockTest : public ::testing::Test {
 protected:
  void SetClock(int64_t unixMilliseconds, int32_t offsetSeconds) {
    test.world.clock().SetWallClock(std::chrono::system_clock::time_point(std::chrono::milliseconds(unixMilliseconds)));
    test.world.clock().SetUtcOffset(std::chrono::seconds(offsetSeconds));
  }

  vostre::test::TestWorld test;
};

TEST_F(MathToolClockTest, TimeStampCountsTheLocalOffsetTwice) {
  SetClock(0, 8 * 3600);
  // Eight hours are 28,800,000 ms, and twice that is 57,600,000.
  EXPECT_EQ(MathTool::TimeStamp(), 57'600'000);
  SetClock(1'700'000'000'123, 0);
  EXPECT_EQ(MathTool::TimeStamp(), 1'700'000'000'123);
  SetClock(1'700'000'000'123, -3600);
  EXPECT_EQ(MathTool::TimeStamp(), 1'700'000'000'123 - 7'200'000);
}

TEST_F(MathToolClockTest, SecondsOfTheUtcDayDivided) {
  // The time is 10:20:30.999 UTC, or 37230 whole seconds; the eight-hour offset plays no part.
  // Dividing by 60 gives 620.5 and by -7 gives -5318.57, both cut toward zero, and a divisor of 0
  // yields 0.
  SetClock(((10 * 60LL + 20) * 60 + 30) * 1000 + 999, 8 * 3600);
  EXPECT_EQ(MathTool::TimeSnampDevide(60), 620);
  EXPECT_EQ(MathTool::TimeSnampDevide(-7), -5318);
  EXPECT_EQ(MathTool::TimeSnampDevide(0), 0);
}

TEST_F(MathToolClockTest, CalculateTimeLogsTheRealTimeSinceTheTimer) {
  // This fixture does not set up the logger itself, unlike those whose constructors do.
  MyDebuger::InitLogger();
  test.world.clock().SetRealtimeSinceStartup(4.0);
  float timer = 1.5f;
  MathTool::CalculateTime(3, timer);
  EXPECT_EQ(test.log->Texts(engine::LogChannel::Warning),
            std::vector<std::string>{"[MyLog]calculate count 3 time 2.5 "});
  // timer is passed by reference and moved on to the current time, so a following call would
  // measure from here.
  EXPECT_EQ(timer, 4.0f);
}

TEST(MathToolTextTest, MinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* expected;
  };
  // Fractions of a second are dropped, minutes run past 59 without turning into hours, and
  // negative or NaN input shows as zero.
  const Case cases[] = {{125.9f, "02:05"}, {6000, "100:00"}, {59.99f, "00:59"}, {0, "00:00"},
                        {-5, "00:00"},     {-0.5f, "00:00"}, {std::nanf(""), "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(MathTool::UpdateTime(c.seconds), c.expected) << c.seconds;
}

TEST(MathToolTextTest, ThousandsKeepTheirWholeDigits) {
  struct Case {
    float value;
    int32_t showcount;
    const char* expected;
  };
  // Below 10000 the value is rounded down, so -3.5 gives -4. From 10000 on it is shown in
  // thousands: a showcount of 4 leaves 15550 as 15K, while 6 has room for 15.5K. Whole digits are
  // not cut, even when 1500K exceeds the count.
  const Case cases[] = {
      {9999.9f, 4, "9999"}, {-3.5f, 4, "-4"},    {10000, 4, "10K"},   {15000, 4, "15K"},     {15500, 4, "15K"},
      {15550, 4, "15K"},    {12345, 4, "12K"},   {123456, 4, "123K"}, {15550, 6, "15.5K"}, {1500000, 4, "1500K"},
  };
  for (const Case& c : cases) EXPECT_EQ(MathTool::GetFormartValue(c.value, c.showcount), c.expected) << c.value;
}

TEST(MathToolTextTest, ChineseNumerals) {
  struct Case {
    const char* digits;
    const char* expected;
  };
  // Digits are read in groups of four, with 万 and 亿 as group units. A run of zeros between digits
  // becomes a single 零, and trailing zeros are silent. The leading 一 is dropped in 10 but kept in
  // 110.
  const Case cases[] = {
      {"", ""},
      {"0", "零"},
      {"0000", "零"},
      {"7", "七"},
      {"10", "十"},
      {"20", "二十"},
      {"101", "一百零一"},
      {"110", "一百一十"},
      {"1010", "一千零十"},
      {"10001", "一万零一"},
      {"12345", "一万二千三百四十五"},
      {"100000000", "一亿"},
      {"100010000", "一亿零一万"},
      {"1000000000000000", "一千万亿"},
  };
  for (const Case& c : cases) EXPECT_EQ(MathTool::NumToChinese(c.digits), c.expected) << c.digits;
  // Signs, spaces and letters are refused, and so are 17 digits, while the 16 digits above still
  // pass.
  for (const char* bad : {"12a", "-1", " 1", "12345678901234567"}) {
    EXPECT_THROW(MathTool::NumToChinese(bad), support::lang::FormatError) << bad;
  }
}

TEST(MathToolTextTest, TrimToHttpReplacesEveryExactHttps) {
  // Replaced text is not scanned again: httpss loses one s and stays https.
  EXPECT_EQ(MathTool::TrimToHttp("https://a.example/https?x=httpss"), "http://a.example/http?x=https");
  EXPECT_EQ(MathTool::TrimToHttp("HTTPS://a.example"), "HTTPS://a.example");
  EXPECT_EQ(MathTool::TrimToHttp(""), "");
}

}  // namespace
