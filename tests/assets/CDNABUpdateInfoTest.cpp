/*
 * Pins how a CDNABUpdateInfo record is read from JSON, written back and used to decide on a forced
 * update. Text that is not a single JSON object gives no record at all, while a member with a bad
 * value costs only itself: it keeps its default and the rest are still read. The tests on bad
 * values therefore check both the record and the warnings caught in a CapturedLog. Two tests close
 * the loop by feeding ToJson output to FromJson and comparing whole records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CDNABUpdateInfo.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/CapturedLog.h"

namespace {

using BrimelFrame::ABFrame::CDNABUpdateInfo;
using BrimelFrame::ABFrame::NeedsForcedUpdate;
using engine::LogChannel;
using vostre::test::CapturedLog;

TEST(CDNABUpdateInfo, EmptyObjectGivesTheDefaults) {
  const auto info = CDNABUpdateInfo::FromJson("{}");
  ASSERT_TRUE(info);
  // These expectations are the contract for absent members. OpenLog and VersionCode start at true
  // and 1, so a record that was merely zeroed would fail here.
  EXPECT_FALSE(info->UseCDN);
  EXPECT_FALSE(info->UseMainUpdate);
  EXPECT_TRUE(info->OpenLog);
  EXPECT_EQ(info->VersionCode, 1);
  EXPECT_FALSE(info->OpenUpdateData);
  EXPECT_FALSE(info->ForceUpdate);
  EXPECT_EQ(info->UpdateBundleCode, 0);
}

TEST(CDNABUpdateInfo, ReadsEveryMemberCaseSensitively) {
  const auto info = CDNABUpdateInfo::FromJson(
      R"({"UseCDN":true,"UseMainUpdate":true,"OpenLog":false,"VersionCode":7,"OpenUpdateData":true,)"
      R"("ForceUpdate":true,"UpdateBundleCode":205,"Unknown":[1,2]})");
  ASSERT_TRUE(info);
  // The braces fill the members in declaration order, so reordering the struct changes what is
  // compared. The unknown array in the text is skipped without harm to the members around it.
  EXPECT_EQ(*info, (CDNABUpdateInfo{true, true, false, 7, true, true, 205}));

  // Both values are the opposite of their defaults, so a match that ignored case would show up as
  // a difference.
  const auto lower = CDNABUpdateInfo::FromJson(R"({"usecdn":true,"openlog":false})");
  ASSERT_TRUE(lower);
  EXPECT_EQ(*lower, CDNABUpdateInfo{}) << "member names must match exactly";
}

TEST(CDNABUpdateInfo, TextThatIsNotOneObjectYieldsNone) {
  // The list covers other JSON kinds, a string that merely contains an object, objects cut short,
  // and a second object after a complete one.
  for (const char* text : {"", "null", "[]", "1", "\"{}\"", "{", "{\"UseCDN\":true", "not json", "{} {}"})
    EXPECT_FALSE(CDNABUpdateInfo::FromJson(text)) << text;
}

TEST(CDNABUpdateInfo, WrongTypedMembersKeepTheirDefaultsWithAWarning) {
  // The warnings are asserted below, so the logger is set to LogLevel::All before the capture
  // begins.
  MyDebuger::InitLogger(LogLevel::All);
  CapturedLog log;
  const auto info =
      CDNABUpdateInfo::FromJson(R"({"UseCDN":"yes","OpenLog":null,"VersionCode":1.5,"UpdateBundleCode":3000000000,)"
                                R"("ForceUpdate":true,"UseMainUpdate":1})");
  ASSERT_TRUE(info);
  // ForceUpdate is the one member with a fitting value; it reads as true although bad members
  // stand on both sides of it. The number 1 does not count as a bool, and 3000000000 exceeds the
  // 32-bit maximum of 2147483647.
  EXPECT_EQ(*info, (CDNABUpdateInfo{false, false, true, 1, false, true, 0}));
  const auto warnings = log->Texts(LogChannel::Warning);
  // One warning per bad member: the absent OpenUpdateData takes its default silently.
  ASSERT_EQ(warnings.size(), 5u);
  for (const char* name : {"UseCDN", "UseMainUpdate", "OpenLog", "VersionCode", "UpdateBundleCode"}) {
    // The text stops after " is " because the reason that follows differs from member to member.
    const std::string expected = std::string("CDNABUpdateInfo member ") + name + " is ";
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [&](const std::string& w) { return w.find(expected) != std::string::npos; }),
              1)
        << name;
  }
  // A whole number written with a zero fraction is still that number.
  EXPECT_EQ(CDNABUpdateInfo::FromJson(R"({"UpdateBundleCode":101.0})")->UpdateBundleCode, 101);
}

// A number beyond any double is no reason to lose the whole record: its member keeps the default
// with a warning, like an integer beyond 32 bits; the other members are read.
TEST(CDNABUpdateInfo, OutOfRangeNumbersKeepTheirDefaultsWithAWarning) {
  MyDebuger::InitLogger(LogLevel::All);
  struct Case {
    std::string json;
    CDNABUpdateInfo expected;
    std::vector<std::string> warnings;
  };
  // The records that differ from the defaults, member by member (an aggregate list that stops
  // before the digest text trips g++ 12's uninitialised-use warning at -O3).
  auto info = [](bool useCdn, bool openLog, int32_t versionCode, int32_t updateBundleCode) {
    CDNABUpdateInfo record;
    record.UseCDN = useCdn;
    record.OpenLog = openLog;
    record.VersionCode = versionCode;
    record.UpdateBundleCode = updateBundleCode;
    return record;
  };
  const std::string outOfRange = " is out of range; keeping its default";
  // In the second case the text names UpdateBundleCode first, yet VersionCode is warned about
  // first, so warnings follow the member order and not the text. Huge numbers under an unknown
  // member or inside a string raise no warning. 1e-400 underflows to 0, which is a whole number,
  // so VersionCode becomes 0 rather than its default 1.
  const std::vector<Case> cases = {
      {R"({"VersionCode":1e400,"UseCDN":true})", info(true, true, 1, 0), {"VersionCode" + outOfRange}},
      {R"({"UpdateBundleCode":-1E+400,"VersionCode":3000000000})", info(false, true, 1, 0), {"VersionCode" + outOfRange, "UpdateBundleCode" + outOfRange}},
      {R"({"Unknown":[1e999,{"x":-2e400}],"OpenLog":false})", info(false, false, 1, 0), {}},
      {R"({"UseCDN":1e400})", info(false, true, 1, 0), {"UseCDN is number, not the expected type; keeping its default"}},
      {R"({"Note":"1e400 \" 1e400","UpdateBundleCode":7})", info(false, true, 1, 7), {}},
      {R"({"VersionCode":1e-400})", info(false, true, 0, 0), {}},
  };
  for (const Case& c : cases) {
    // A new capture for each case, because the whole list of warnings is compared and not just
    // searched.
    CapturedLog log;
    const auto info = CDNABUpdateInfo::FromJson(c.json);
    ASSERT_TRUE(info) << c.json;
    EXPECT_EQ(*info, c.expected) << c.json;
    std::vector<std::string> expected;
    for (const std::string& warning : c.warnings) expected.push_back("[MyLog]CDNABUpdateInfo member " + warning);
    EXPECT_EQ(log->Texts(LogChannel::Warning), expected) << c.json;
  }
  // A number that breaks the grammar is still no JSON.
  for (const char* text : {R"({"VersionCode":01e400})", R"({"VersionCode":1e400e1})", R"({"VersionCode":-})"})
    EXPECT_FALSE(CDNABUpdateInfo::FromJson(text)) << text;
}

TEST(CDNABUpdateInfo, WritesEveryMemberInOrderAndReadsItBack) {
  // The comparison is exact, so spacing and member order are part of the format. An empty
  // UpdatePackageSha256 is left out of the text.
  EXPECT_EQ(CDNABUpdateInfo{}.ToJson(),
            R"({"UseCDN":false,"UseMainUpdate":false,"OpenLog":true,"VersionCode":1,"OpenUpdateData":false,)"
            R"("ForceUpdate":false,"UpdateBundleCode":0})");
  // A negative code and the largest 32-bit value must both survive the round trip.
  const CDNABUpdateInfo info{true, false, false, -3, true, true, 2147483647};
  EXPECT_EQ(CDNABUpdateInfo::FromJson(info.ToJson()), info);
}

TEST(CDNABUpdateInfo, ForcedUpdateNeedsBothSwitchesAndALowerInstalledCode) {
  struct Row {
    bool useMainUpdate;
    bool forceUpdate;
    int32_t updateBundleCode;
    int32_t installed;
    bool expected;
  };
  // The comparison is strict: with both switches on, code 101 against an installed 100 forces the
  // update, while 100 and 99 do not.
  for (const Row& row :
       {Row{false, true, 200, 100, false}, Row{true, true, 100, 100, false}, Row{true, true, 101, 100, true},
        Row{true, false, 101, 100, false}, Row{true, true, 99, 100, false}}) {
    CDNABUpdateInfo info;
    info.UseMainUpdate = row.useMainUpdate;
    info.ForceUpdate = row.forceUpdate;
    info.UpdateBundleCode = row.updateBundleCode;
    EXPECT_EQ(NeedsForcedUpdate(info, row.installed), row.expected)
        << row.useMainUpdate << row.forceUpdate << " " << row.updateBundleCode << " vs " << row.installed;
  }
}

}  // namespace

// A value in any other form reads as empty text, and the record around it is still given.
TEST(CDNABUpdateInfo, ThePackageDigestIsTakenOnlyAsSixtyFourLowerCaseHexDigits) {
  const std::string digest(64, 'a');
  struct Row {
    std::string json;
    std::string read;
  };
  // The refused values fail in different ways: upper-case digits, one digit short, text that is no
  // hex, and a number in place of a string.
  const std::vector<Row> rows{
      {R"({"UpdatePackageSha256":")" + digest + R"("})", digest},
      {R"({"UpdatePackageSha256":")" + std::string(64, 'A') + R"("})", ""},
      {R"({"UpdatePackageSha256":")" + std::string(63, 'a') + R"("})", ""},
      {R"({"UpdatePackageSha256":"../../evil"})", ""},
      {R"({"UpdatePackageSha256":5})", ""},
      {R"({})", ""},
  };
  for (const Row& row : rows) {
    const auto info = CDNABUpdateInfo::FromJson(row.json);
    ASSERT_TRUE(info) << row.json;
    EXPECT_EQ(info->UpdatePackageSha256, row.read) << row.json;
  }
  CDNABUpdateInfo info;
  info.UpdatePackageSha256 = digest;
  // With a digest set, ToJson has to write it, or the record read back would differ.
  EXPECT_EQ(CDNABUpdateInfo::FromJson(info.ToJson()), info);
}
