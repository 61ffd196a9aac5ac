// The bundle manager on a load mode that serves in-memory bundles: start-up, the catalogue table,
// bundle reference counts with dependencies, soft and hard release, and failed loads.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/ABManager.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tests/fixtures/FakeLoadMode.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using BrimelFrame::ABFrame::ABManager;
using BrimelFrame::ABFrame::AssetBundleItem;
using BrimelFrame::ABFrame::CDNABUpdateInfo;
using BrimelFrame::ABFrame::ResourceItem;
using engine::LogChannel;
using engine::Ref;
using vostre::test::StoreFixture;

// Adds one shorthand for reading reference counts to the shared fixture, which supplies the
// manager, the catalogue, the log and the list of load modes created so far.
class ABManagerTest : public StoreFixture {
 protected:
  // An absent entry gives -100, a value no test here expects, so it cannot be mistaken for the 0
  // or the -1 that soft release leaves behind.
  int32_t Uses(const std::string& bundle) {
    std::shared_ptr<AssetBundleItem> entry = Manager().GetAssetBundle(bundle);
    return entry ? entry->RefCount : -100;
  }
};

TEST_F(ABManagerTest, StartUpBuildsTheTableAndRunsTheCallbackOnce) {
  const uint32_t a = Catalogue("Assets/A.txt", "b1", "A", std::vector<std::string>{"d"});
  Start();
  EXPECT_EQ(configOver, 1);
  ASSERT_TRUE(Manager().MABConfig().has_value());
  std::shared_ptr<ResourceItem> item = Manager().FinResourceItemByCrc(a);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->MCrc, a);
  EXPECT_EQ(item->AssetName, "A");
  EXPECT_EQ(item->ABName, "b1");
  EXPECT_EQ(item->MDependenceBundles, std::vector<std::string>{"d"});
  // The catalogue holds a single entry, so the neighbouring key has to miss and give null.
  EXPECT_EQ(Manager().FinResourceItemByCrc(a + 1), nullptr);

  const std::vector<std::string> info = Texts(LogChannel::Info);
  const std::vector<std::string> expected{"LoadAssetBundleConfig ====",
                                          "[MyLog]LoadAssetBundleConfig ==== assetLoadModel Singleton",
                                          "_abHelper LoadABConfig "};
  // Only the first three Info lines are compared, in order; lines logged after them may change
  // freely.
  EXPECT_EQ(std::vector<std::string>(info.begin(), info.begin() + 3), expected);

  // With the table already built, a second start is refused: it logs the warning, creates no
  // second load mode and does not run the callback again. Compare the start repeated before the
  // catalogue arrives, further down.
  Start();
  EXPECT_EQ(Count(LogChannel::Warning, "[MyLog]AssetBundleManager Has Init"), 1);
  EXPECT_EQ(configOver, 1);
  EXPECT_EQ(modes.size(), 1u);
}

TEST_F(ABManagerTest, DuplicateKeyKeepsTheFirstEntry) {
  const uint32_t key = Catalogue("Assets/A.txt", "first", "A");
  assets::tables::ABBase twin;
  twin.Crc = key;
  twin.ABName = "second";
  twin.AssetName = "A2";
  // Put straight on the list behind the entry made above, so both share one key and list order
  // decides which one is first.
  catalogue->ABList->push_back(twin);
  Start();
  EXPECT_EQ(Manager().FinResourceItemByCrc(key)->ABName, "first");
  // The message names the entry that was dropped, not the one that was kept.
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"[MyLog]资源crc 重复：包名 second 资源名:A2"});
}

TEST_F(ABManagerTest, NoCatalogueKeepsTheCallbackForALaterOne) {
  // With delivery off, the load mode keeps the manager's callback in pendingConfig, so the test
  // decides when a catalogue arrives and what it holds.
  deliverConfig = false;
  Catalogue("Assets/A.txt", "b1", "A");
  Start();
  // An empty answer must not use up the start-up callback; the same pendingConfig is called again
  // below with a real catalogue, and only then does the count reach 1.
  Mode().pendingConfig(std::nullopt);
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "InitResourceItems nullll"));
  EXPECT_EQ(configOver, 0);
  Mode().pendingConfig(Mode().catalogue);
  EXPECT_EQ(configOver, 1);
  EXPECT_EQ(Manager().CatalogueSize(), 1u);
}

// A catalogue without its list is no catalogue: the platform's own stream of one builds no table,
// runs no start-up callback and says why, as a missing catalogue does; a later one is taken.
struct Refused {
  // Becomes the suffix of the generated test name, so it must be unique and made of characters
  // that GoogleTest accepts there.
  const char* name;
  bool fromStream;  // the golden stream without ABList, else no catalogue at all
  const char* refusal;
  // The complete list of Error lines. It is empty for a missing catalogue, which leaves only the
  // Info line that both cases share.
  std::vector<std::string> errors;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the struct's raw bytes.
void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class ABManagerRefusedCatalogueTest : public ABManagerTest, public testing::WithParamInterface<Refused> {};

TEST_P(ABManagerRefusedCatalogueTest, BuildsNoTableAndKeepsTheCallback) {
  deliverConfig = false;
  Catalogue("Assets/A.txt", "b1", "A");
  Start();
  // Stays empty for the case without a stream, so one delivery line below serves both cases.
  std::optional<BrimelFrame::ABFrame::AssetBundleConfig> refused;
  if (GetParam().fromStream) {
    refused = assets::tables::ReadAssetBundleConfig(vostre::test::ReadNrbfFixture("catalogue-nolist.bytes"));
    // Both assertions guard the case itself: the stream must read as a catalogue that merely lacks
    // its list, or this would silently repeat the missing-catalogue case.
    ASSERT_TRUE(refused.has_value());
    ASSERT_FALSE(refused->ABList.has_value());
  }
  Mode().pendingConfig(refused);
  EXPECT_EQ(configOver, 0);
  EXPECT_FALSE(Manager().MABConfig().has_value());
  EXPECT_EQ(Manager().CatalogueSize(), 0u);
  EXPECT_EQ(Manager().CatalogueRefusal(), GetParam().refusal);
  EXPECT_EQ(Texts(LogChannel::Error), GetParam().errors);
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "InitResourceItems nullll"));

  // Accepting a catalogue also clears the refusal text left by the earlier one.
  Mode().pendingConfig(Mode().catalogue);
  EXPECT_EQ(configOver, 1);
  EXPECT_EQ(Manager().CatalogueSize(), 1u);
  EXPECT_EQ(Manager().CatalogueRefusal(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, ABManagerRefusedCatalogueTest,
    testing::Values(Refused{"None", false, ABManager::kNoCatalogueRefusal, {}},
                    Refused{"NoList", true, ABManager::kNoListRefusal,
                            {"[MyLog]InitResourceItems the bundle catalogue has no ABList, so it is treated as missing"}}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(ABManagerTest, UnknownLoadModelLeavesNoLoadMode) {
  // No load mode answers to this load model, so ABHelper stays null and the calls below have to
  // cope without one.
  WriteSettings(7);
  Start();
  EXPECT_EQ(Manager().ABHelper(), nullptr);
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]can not found asset from abManager"));
  EXPECT_FALSE(world.log->Contains(LogChannel::Info, "_abHelper LoadABConfig "));

  // The load still completes and gives an empty reference instead of raising.
  Ref<engine::AssetBundle> bundle = Run(Manager().LoadAssetBundle("x"));
  EXPECT_FALSE(bundle);
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]LoadAssetBundle x error is null crc " +
                                                         std::to_string(Crc32::GetCrc32("x"))));
  // Loads in progress are looked up by the Crc32 of the bundle name; the failed load must leave no
  // such mark behind.
  EXPECT_FALSE(Manager().IsLoading(Crc32::GetCrc32("x")));
  EXPECT_EQ(ABManager::LoadABConfigProgress(), 0.0f);
  EXPECT_EQ(ABManager::ABMD5Version(), "");
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]未获得ABMD5版本信息"));
}

TEST_F(ABManagerTest, UpdateInfoBeforeStartUpCallsBackWithNone) {
  int32_t calls = 0;
  bool none = false;
  // There was no start, so there is no load mode to ask. The callback has run by the time the call
  // returns, without any frame step.
  Manager().GetCDNUpdateInfo([&](std::optional<CDNABUpdateInfo> info) {
    ++calls;
    none = !info.has_value();
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(none);
  EXPECT_EQ(Texts(LogChannel::Error).size(), 1u);
}

TEST_F(ABManagerTest, UpdateInfoComesFromTheLoadMode) {
  Start();
  BrimelFrame::ABFrame::CDNABUpdateInfo served;
  served.UseCDN = true;
  Mode().updateInfo = served;
  std::optional<CDNABUpdateInfo> got;
  int32_t calls = 0;
  Manager().GetCDNUpdateInfo([&](std::optional<CDNABUpdateInfo> info) {
    ++calls;
    got = std::move(info);
  });
  // Unlike the call without a load mode, nothing is delivered inside the call itself; the answer
  // comes while frames are stepped.
  EXPECT_EQ(calls, 0);
  world.Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, served);
}

TEST_F(ABManagerTest, SharedBundlesCountEveryUseAndUnloadAtZeroWithHardRelease) {
  Bundle("b1", {"A", "B"});
  Bundle("d", {"D"});
  // Both assets name the same own bundle and the same dependency, so loading each of them adds one
  // use to b1 and one to d.
  const uint32_t a = Catalogue("Assets/A.txt", "b1", "A", std::vector<std::string>{"d"});
  const uint32_t b = Catalogue("Assets/B.txt", "b1", "B", std::vector<std::string>{"d"});
  Start();
  Manager().SetHardRelease(true);

  std::shared_ptr<ResourceItem> itemA = Run(Manager().LoadResourceAssetBundle(a, "Assets/A.txt"));
  std::shared_ptr<ResourceItem> itemB = Run(Manager().LoadResourceAssetBundle(b, "Assets/B.txt"));
  ASSERT_TRUE(itemA && itemB);
  EXPECT_EQ(itemA, Manager().FinResourceItemByCrc(a));
  EXPECT_TRUE(itemA->MAssetBundle);
  // Loading A brings each bundle to 1 and loading B brings each to 2, while the load mode was
  // asked only once per bundle.
  EXPECT_EQ(Uses("b1"), 2);
  EXPECT_EQ(Uses("d"), 2);
  EXPECT_EQ(Mode().calls, (std::vector<std::string>{"d", "b1"}));

  // A release takes one use from the own bundle and one from its dependency: 2 becomes 1, and both
  // stay loaded.
  Manager().ReleaseAssetBundle(itemA);
  EXPECT_EQ(Uses("b1"), 1);
  EXPECT_EQ(Uses("d"), 1);
  EXPECT_TRUE(Mode().loaded["b1"]);

  // Copied before the last release. The reference does not keep the bundle alive: it turns false
  // once the bundle is unloaded, which is checked below.
  Ref<engine::AssetBundle> b1 = Mode().loaded["b1"];
  Manager().ReleaseAssetBundle(itemB);
  EXPECT_EQ(Manager().GetAssetBundle("b1"), nullptr);
  EXPECT_EQ(Manager().GetAssetBundle("d"), nullptr);
  EXPECT_FALSE(b1);
  EXPECT_FALSE(Mode().loaded["d"]);
  // The release that left one use logged nothing. At zero the own bundle goes first and its
  // dependency after it, the reverse of the load order.
  EXPECT_EQ(Texts(LogChannel::Warning), (std::vector<std::string>{"[MyLog]UnLoadAssetBundle b1", "[MyLog]UnLoadAssetBundle d"}));

  // Loaded again from the load mode, on a fresh entry.
  Run(Manager().LoadResourceAssetBundle(a, "Assets/A.txt"));
  EXPECT_EQ(Uses("b1"), 1);
  // Two reads from the first round and two more now, because the dropped entries could not be
  // reused.
  EXPECT_EQ(Mode().calls.size(), 4u);
  // A null item has to be accepted without raising.
  Manager().ReleaseAssetBundle(nullptr);
}

TEST_F(ABManagerTest, SoftReleaseKeepsTheBundleAndCountsBelowZero) {
  Bundle("b1", {"A"});
  const uint32_t a = Catalogue("Assets/A.txt", "b1", "A");
  Start();
  std::shared_ptr<ResourceItem> item = Run(Manager().LoadResourceAssetBundle(a));
  Manager().ReleaseAssetBundle(item);
  // Without hard release, reaching zero keeps both the entry and its bundle.
  EXPECT_EQ(Uses("b1"), 0);
  EXPECT_TRUE(Mode().loaded["b1"]);
  // Releasing the same item again is still counted, so the count goes from 0 to -1. The warning is
  // logged both times although the bundle stays loaded.
  Manager().ReleaseAssetBundle(item);
  EXPECT_EQ(Uses("b1"), -1);
  EXPECT_EQ(Count(LogChannel::Warning, "[MyLog]UnLoadAssetBundle b1"), 2);
}

TEST_F(ABManagerTest, ConcurrentLoadsOfOneBundleShareOneRead) {
  Bundle("b", {"X"});
  Start();
  // Three frames of waiting keep the first read under way when the second load is started.
  Mode().waitFrames = 3;
  auto first = Manager().LoadAssetBundle("b");
  auto second = Manager().LoadAssetBundle("b");
  Ref<engine::AssetBundle> one = Run(first);
  Ref<engine::AssetBundle> two = Run(second);
  EXPECT_TRUE(one);
  EXPECT_EQ(one, two);
  EXPECT_EQ(Mode().calls, std::vector<std::string>{"b"});
  // One read, but two callers, and each of them holds a use that it must release.
  EXPECT_EQ(Uses("b"), 2);
}

TEST_F(ABManagerTest, DependenciesLoadFirstInListOrder) {
  Bundle("own", {"A"});
  Bundle("d1");
  Bundle("d2");
  const uint32_t a = Catalogue("Assets/A.txt", "own", "A", std::vector<std::string>{"d1", "d2"});
  Start();
  Run(Manager().LoadResourceAssetBundle(a));
  EXPECT_EQ(Mode().calls, (std::vector<std::string>{"d1", "d2", "own"}));
}

TEST_F(ABManagerTest, FailedReadLeavesAnEmptyEntryThatIsNotRetried) {
  Start();
  EXPECT_FALSE(Run(Manager().LoadAssetBundle("missing")));
  // The failed load still created an entry and counted its use; without an entry this would be
  // -100.
  EXPECT_EQ(Uses("missing"), 1);
  EXPECT_FALSE(Run(Manager().LoadAssetBundle("missing")));
  // The second load finds the empty entry and does not ask the load mode again, yet it counts
  // another use.
  EXPECT_EQ(Mode().calls.size(), 1u);
  EXPECT_EQ(Uses("missing"), 2);
}

TEST_F(ABManagerTest, UncataloguedKeyIsLoggedAndGivesNull) {
  Start();
  EXPECT_EQ(Run(Manager().LoadResourceAssetBundle(42, "Assets/None.txt")), nullptr);
  EXPECT_TRUE(world.log->Contains(
      LogChannel::Error, "[MyLog]LoadResourceAssetBundle error: can not found crc 42 in AssetBundleConfig Assets/None.txt "));
}

TEST_F(ABManagerTest, RaisingLoadModeDoesNotBlockLaterLoads) {
  Bundle("b", {"X"});
  Start();
  // Only the first read raises; the next one succeeds.
  Mode().raiseCount = 1;
  auto failed = Manager().LoadAssetBundle("b");
  auto waiting = Manager().LoadAssetBundle("b");
  // Stepped by hand because the outcome wanted here is the fault flag, not a result.
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return failed.IsCompleted(); }));
  EXPECT_TRUE(failed.IsFaulted());
  // The waiting load does not inherit the fault: it makes a read of its own, the second call, and
  // gets the bundle.
  EXPECT_TRUE(Run(waiting));
  EXPECT_EQ(Mode().calls.size(), 2u);
  // Only the waiting load counts; the one that raised leaves no use behind.
  EXPECT_EQ(Uses("b"), 1);
}

}  // namespace

namespace {

using BrimelFrame::ABFrame::ABManager;
using engine::LogChannel;
using vostre::test::StoreFixture;

using ABManagerStartTest = StoreFixture;

TEST_F(ABManagerStartTest, SecondStartBeforeTheCatalogueReplacesTheLoadModeAndCallback) {
  deliverConfig = false;
  Catalogue("Assets/A.txt", "b1", "A");
  int32_t firstOver = 0;
  // The first start registers a callback of its own, so the test can tell which of the two
  // callbacks runs.
  Manager().LoadAssetBundleConfig([&] { ++firstOver; });
  Start();
  // Until a catalogue has been taken, a second start is not refused: it creates another load mode
  // and makes it the current one.
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(Manager().ABHelper(), modes[1]);

  // The first load mode still answers, and runs the callback kept last.
  modes[0]->pendingConfig(modes[0]->catalogue);
  EXPECT_EQ(firstOver, 0);
  EXPECT_EQ(configOver, 1);
  // The first catalogue used up the callback, so a second delivery does not run it again, and the
  // table still holds one entry.
  modes[1]->pendingConfig(modes[1]->catalogue);
  EXPECT_EQ(configOver, 1);
  EXPECT_EQ(Manager().CatalogueSize(), 1u);
}

TEST_F(ABManagerStartTest, SettingsWithoutThisPlatformStopTheStart) {
  // The only platform listed is not the one the manager looks up, so the start ends with one error
  // before any load mode is created.
  resources.Write("VersionInfoAssets.asset",
                  R"({"type": "BrimelFrame.VersionInfo", "value": {"PlatformInfos": [{"MRuntimePlatform": 11}]}})");
  Start();
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(Manager().ABHelper(), nullptr);
  EXPECT_EQ(Texts(LogChannel::Error).size(), 1u);
  EXPECT_FALSE(world.log->Contains(LogChannel::Info, "_abHelper LoadABConfig "));
}

}  // namespace
