// The start-up check of a loaded module against the classes and members the host calls by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/HotContractCheck.h"
#include "runtime/hotrt/HotRegistrar.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/ContractModule.h"
#include "framework/MyDebuger.h"

namespace {

using vostre::test::ContractGaps;

// Each test builds a module in process through a registrar, leaves chosen gaps in it and compares
// what the contract check finds with the exact texts expected. The gaps go from the test or its
// GapCase through ModuleWith into RegisterContractModule, and an empty set of gaps gives a
// complete module. Missing returns the absences as texts, while Report answers true or false and
// writes the error log, so the tests that call Report capture the log before they build the
// module.
std::shared_ptr<runtime::hotrt::HotModule> ModuleWith(const ContractGaps& gaps) {
  runtime::hotrt::HotRegistrar registrar("HotFix_Vostre");
  vostre::test::RegisterContractModule(registrar, gaps);
  return registrar.Module();
}

TEST(HotContractCheckTest, ACompleteModulePasses) {
  vostre::test::CapturedLog log;
  MyDebuger::InitLogger(LogLevel::All);
  const auto module = ModuleWith({});
  EXPECT_EQ(HotContractCheck::Missing(*module), std::vector<std::string>{});
  EXPECT_TRUE(HotContractCheck::Report(*module));
  // A module that passes leaves the log empty, information lines included.
  EXPECT_TRUE(log->Entries().empty());
}

struct GapCase {
  const char* name;
  ContractGaps gaps;
  std::vector<std::string> missing;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in a
  // failure message instead of the raw bytes of the struct.
  friend void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }
};

class HotContractGapTest : public testing::TestWithParam<GapCase> {};

TEST_P(HotContractGapTest, NamesEveryMissingClassOrMember) {
  const auto module = ModuleWith(GetParam().gaps);
  // The whole vector is compared, so order and extra entries count too. NoPanel must give the one
  // class line and nothing for that class's constructor or methods.
  EXPECT_EQ(HotContractCheck::Missing(*module), GetParam().missing);
}

// A member of the wrong shape counts as missing, such as a progress returned as double. The
// closing lambda makes the case name part of the test name, so names must be unique and keep to
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Gaps, HotContractGapTest,
    testing::Values(
        GapCase{"NoPanel", {.noPanel = true}, {"missing class HotFix_Vostre.UI_Hot.LoadingPanel"}},
        GapCase{"NoPanelConstructor", {.noPanelConstructor = true}, {"missing constructor HotFix_Vostre.UI_Hot.LoadingPanel()"}},
        GapCase{"NoInit", {.noInit = true}, {"missing method HotFix_Vostre.UI_Hot.LoadingPanel.InitLoadingPanel(bytes)"}},
        GapCase{"ProgressAsDouble",
                {.progressAsDouble = true},
                {"missing method HotFix_Vostre.UI_Hot.LoadingPanel.GetConfigLoaderProgress() -> float"}},
        GapCase{"NoManager", {.noManager = true}, {"missing class HotFix_Vostre.Fight_Hot.HotGameManager"}},
        GapCase{"ManagerWithoutArgument",
                {.managerWithoutArgument = true},
                {"missing constructor HotFix_Vostre.Fight_Hot.HotGameManager(engine object)"}},
        GapCase{"NoTimeJudge", {.noTimeJudge = true}, {"missing class HotFix_Vostre.TimeJudge"}},
        GapCase{"TimeStampAsInstance",
                {.timeStampAsInstance = true},
                {"missing method static HotFix_Vostre.TimeJudge.NowTimeStamp() -> int64"}},
        GapCase{"NoViewOfTheHost", {.noView = "CommonHint"}, {"missing class HotFix_Vostre.UI_Hot.CommonHint"}},
        GapCase{"ViewOnlyWithArgument",
                {.viewWithArgument = "AcquireEffectPanel"},
                {"missing constructor HotFix_Vostre.UI_Hot.AcquireEffectPanel()"}},
        GapCase{"Several",
                {.noInit = true, .noManager = true, .noTimeJudge = true},
                {"missing method HotFix_Vostre.UI_Hot.LoadingPanel.InitLoadingPanel(bytes)",
                 "missing class HotFix_Vostre.Fight_Hot.HotGameManager", "missing class HotFix_Vostre.TimeJudge"}}),
    [](const testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

TEST(HotContractCheckTest, ReportLogsEachMissingOne) {
  vostre::test::CapturedLog log;
  MyDebuger::InitLogger(LogLevel::All);
  const auto module = ModuleWith({.noPanel = true, .noTimeJudge = true});
  EXPECT_FALSE(HotContractCheck::Report(*module));
  // The lines follow the order of the check, panel before TimeJudge, and Report adds the module's
  // name, which the texts of Missing do not carry.
  EXPECT_EQ(log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{"[MyLog]hot-update contract: missing class HotFix_Vostre.UI_Hot.LoadingPanel in HotFix_Vostre",
                                      "[MyLog]hot-update contract: missing class HotFix_Vostre.TimeJudge in HotFix_Vostre"}));
}

}  // namespace
