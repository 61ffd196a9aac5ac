// The resource cache over the bundle manager and an in-memory load mode: counted loads, parking and
// dropping, ClearCache, preloads, record loads, the low-memory purge and the queued callback loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/ABManager.h"
#include "assets/abframe/AssetKey.h"
#include "assets/abframe/ResourceManager.h"
#include "assets/abframe/ResourceObj.h"
#include "engine/app/Application.h"
#include "engine/assets/GC.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "tests/fixtures/FakeLoadMode.h"

namespace {

using BrimelFrame::ABFrame::AssetKey;
using BrimelFrame::ABFrame::LoadResPriority;
using BrimelFrame::ABFrame::ResourceItem;
using BrimelFrame::ABFrame::ResourceManager;
using engine::LogChannel;
using engine::Ref;
using engine::TextAsset;
using support::lang::Box;

// The instance pool's record; the cache reaches its MCrc, ResItem, CloneObj and DestroyWhenClear.
using InstanceRecord = BrimelFrame::ABFrame::ResourceObj;

// Base for the cache tests: it files text assets in memory bundles and reads the cache's state
// through short names. Paths are built from asset names, so a test can speak of "P" and mean
// "Assets/P.txt".
class ResourceManagerTest : public vostre::test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Takes the place of the instance pool and notes each key that the cache asks it to clear.
    ResourceManager::SetPoolClearer([this](uint32_t crc) { cleared.push_back(crc); });
  }

  static ResourceManager& Cache() { return *ResourceManager::Instance(); }

  // Text assets named after their texts, in one bundle, filed as "Assets/<name>.txt".
  void TextBundle(const std::vector<std::string>& names, const std::string& bundle = "b") {
    Bundle(bundle, names);
    for (const auto& name : names) Catalogue(Path(name), bundle, name);
  }
  static std::string Path(const std::string& name) { return "Assets/" + name + ".txt"; }

  // Asks the bundle manager and not the cache, so it still finds the record after the cache has
  // dropped it. Tests use this to look at a record that is no longer cached.
  std::shared_ptr<ResourceItem> Item(const std::string& name) {
    return Manager().FinResourceItemByCrc(Crc32::GetCrc32(Path(name)));
  }
  // Hides the base fixture's Count for log lines, which has to be called here as
  // StoreFixture::Count.
  int32_t Count(const std::string& name) { return Item(name)->RefCount(); }
  // True for parked records as well: parking keeps a record in the in-use table, dropping takes it
  // out.
  bool Cached(const std::string& name) { return Cache().MUsingAssetDic().contains(Crc32::GetCrc32(Path(name))); }
  bool Parked(const std::string& name) { return Cache().NoRefResourceList().Find(Item(name)); }

  // Adds one reference on each successful call, whether the asset was cached or not.
  Ref<TextAsset> Load(const std::string& name) { return Run(Cache().LoadResource<TextAsset>(Path(name))); }

  std::vector<uint32_t> cleared;
};

TEST_F(ResourceManagerTest, CountsParksAndDrops) {
  TextBundle({"P"});
  Start();
  Manager().SetHardRelease(true);

  Ref<TextAsset> first = Load("P");
  Ref<TextAsset> second = Load("P");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Text(), "P");
  EXPECT_EQ(Count("P"), 2);
  // Two loads, one bundle reference: the second was answered from the cache, and references to the
  // asset are not passed on to its bundle.
  EXPECT_EQ(Manager().GetAssetBundle("b")->RefCount, 1);
  EXPECT_EQ(Item("P")->Guid, first.GetInstanceID());

  EXPECT_TRUE(Cache().ReleaseResource(Path("P")));
  EXPECT_TRUE(Cache().ReleaseResource(Path("P")));
  EXPECT_EQ(Count("P"), 0);
  // At zero the record is parked, not dropped. The asset stays loaded and ready for the next
  // request.
  EXPECT_TRUE(Parked("P"));
  EXPECT_EQ(Cache().NoRefResourceList().Back(), Item("P"));

  // One release too many: the count goes to -1, is logged and is stored as 0. The call still
  // returns true because the record is cached.
  EXPECT_TRUE(Cache().ReleaseResource(Path("P")));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "m_refCount<0 -1 P"));
  EXPECT_EQ(Count("P"), 0);

  // The true asks for the drop at zero. The record is found from the asset alone, without its
  // path.
  EXPECT_TRUE(Cache().ReleaseResource(Ref<engine::Object>(first), true));
  EXPECT_FALSE(Cached("P"));
  EXPECT_FALSE(Parked("P"));
  EXPECT_EQ(Manager().GetAssetBundle("b"), nullptr);
  // The pool is told once, and not by the earlier releases that merely parked the record.
  EXPECT_EQ(cleared, std::vector<uint32_t>{Crc32::GetCrc32(Path("P"))});
  // The record lets go of its asset, so the next load has to fetch it from the bundle again.
  EXPECT_FALSE(Item("P")->Obj);
  EXPECT_TRUE(first) << "holders keep the asset";

  EXPECT_FALSE(Cache().ReleaseResource(Path("P")));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]AssetDic 里不存在该资源：Assets/P.txt 可能释放了多次"));
  // Both forms of release refuse a dropped asset. The error names the path when a path was given
  // and the asset's name when the asset was.
  EXPECT_FALSE(Cache().ReleaseResource(Ref<engine::Object>(first)));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]AssetDic 不存在该资源：P 可能释放了多次"));

  // Loaded again, as the same record.
  EXPECT_TRUE(Load("P"));
  EXPECT_EQ(Count("P"), 1);
}

TEST_F(ResourceManagerTest, ClearCacheDropsOnlyParkedRecordsThatAllowIt) {
  TextBundle({"Held", "Preloaded", "Parked", "Kept"});
  Start();
  Load("Held");
  Cache().PreLoadRes(Path("Preloaded"));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return Cached("Preloaded"); }));
  // A preload leaves no reference to give back, so its record is parked from the start.
  EXPECT_EQ(Count("Preloaded"), 0);
  EXPECT_TRUE(Parked("Preloaded"));
  Load("Parked");
  Cache().ReleaseResource(Path("Parked"));
  Load("Kept");
  // Set before the release, so that the record is parked with the mark that ClearCache respects.
  Item("Kept")->ClearOnRefCountZero = false;
  Cache().ReleaseResource(Path("Kept"));
  const int32_t collections = engine::GC::CollectCount();

  Cache().ClearCache();
  EXPECT_TRUE(Cached("Held"));
  // Parked with a count of 0 like "Parked", yet it stays: ClearCache must not undo a preload.
  EXPECT_TRUE(Cached("Preloaded"));
  EXPECT_FALSE(Cached("Parked"));
  EXPECT_TRUE(Cached("Kept"));
  EXPECT_EQ(engine::GC::CollectCount(), collections + 1);
  // Four assets from one bundle took a reference each, and the dropped one gave its own back: 4 -
  // 1 = 3.
  EXPECT_EQ(Manager().GetAssetBundle("b")->RefCount, 3);
}

TEST_F(ResourceManagerTest, CachedAssetOfAnotherTypeGivesNullAndStillCounts) {
  engine::BundleWriter writer("art");
  writer.AddAsset("Icon", engine::AssetKind::Texture, R"({"width": 2, "height": 2})");
  Bundle(writer, "art");
  Catalogue("Assets/Icon.png", "art", "Icon");
  Start();
  // The first request decides the type under which the asset is cached, here a sprite made from a
  // texture.
  Ref<engine::Sprite> sprite = Run(Cache().LoadResource<engine::Sprite>("Assets/Icon.png"));
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(Run(Cache().LoadResource<engine::Texture2D>("Assets/Icon.png")));
  // One reference for the sprite and one for the request that got null. A caller that asks for the
  // wrong type has still raised the count.
  EXPECT_EQ(Manager().FinResourceItemByCrc(Crc32::GetCrc32("Assets/Icon.png"))->RefCount(), 2);
}

TEST_F(ResourceManagerTest, ANullRecordFiledInTheTableIsAMiss) {
  TextBundle({"N"});
  Start();
  // An entry with a null record has to be treated as absent; taking the key's presence for a hit
  // would use the null record.
  Cache().MUsingAssetDic()[Crc32::GetCrc32(Path("N"))] = nullptr;
  Ref<TextAsset> text = Load("N");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "N");
  // The load replaces the null entry with the real record.
  EXPECT_EQ(Cache().MUsingAssetDic().at(Crc32::GetCrc32(Path("N"))), Item("N"));
  EXPECT_EQ(Count("N"), 1);
}

TEST_F(ResourceManagerTest, FailedLoadsAreLoggedAndGiveTheirBundlesBack) {
  TextBundle({"A"});
  // Catalogued but not in the bundle, so this load fails after the bundle has been taken. The path
  // "Nowhere" fails earlier, at the catalogue.
  Catalogue("Assets/Ghost.txt", "b", "Ghost");
  Start();
  Manager().SetHardRelease(true);
  EXPECT_FALSE(Run(Cache().LoadResource<TextAsset>("Assets/Nowhere.txt")));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]ResourceItem Load Fail  path:Assets/Nowhere.txt"));
  EXPECT_FALSE(Run(Cache().LoadResource<TextAsset>("Assets/Ghost.txt")));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]ResourceLoad Fail  path:Assets/Ghost.txt"));
  // The bundle taken for "Ghost" was given back although no asset came out of it.
  EXPECT_EQ(Manager().GetAssetBundle("b"), nullptr);
  EXPECT_FALSE(Run(Cache().LoadResource<TextAsset>(std::string())));
}

TEST_F(ResourceManagerTest, RecordLoadKeysByPathWhenTheRecordHasNoKey) {
  TextBundle({"Tmpl"});
  Start();
  auto record = std::make_shared<InstanceRecord>();
  record->DestroyWhenClear = false;
  // MCrc is still 0, so the key is computed from the path.
  std::shared_ptr<InstanceRecord> same = Run(Cache().LoadResource(Path("Tmpl"), record));
  EXPECT_EQ(same, record);
  EXPECT_EQ(record->ResItem, Item("Tmpl"));
  EXPECT_EQ(Count("Tmpl"), 1);
  // The record's DestroyWhenClear is carried over to the cached item, where ClearCache looks at it
  // as ClearOnRefCountZero.
  EXPECT_FALSE(Item("Tmpl")->ClearOnRefCountZero);
  EXPECT_TRUE(world.log->Contains(LogChannel::Info,
                                  "[MyLog]LoadResource  ResourceManager  LoadResourceAssetBundle Assets/Tmpl.txt"));

  auto keyed = std::make_shared<InstanceRecord>();
  keyed->MCrc = Crc32::GetCrc32(Path("Tmpl"));
  // A key that is already set wins over the path, so "ignored" is not looked up.
  Run(Cache().LoadResource("ignored", keyed));
  EXPECT_EQ(keyed->ResItem, Item("Tmpl"));
  // Each of the two record loads counted one, and this adds two: 1 + 1 + 2 = 4. The next line
  // takes three and leaves 1.
  EXPECT_EQ(Cache().IncreaseResourceRef(keyed, 2), 4);
  EXPECT_EQ(Cache().DecreaseResourceRef(keyed, 3), 1);
  // A null record and an unknown key are answered with 0 and change nothing.
  EXPECT_EQ(Cache().IncreaseResourceRef(std::shared_ptr<InstanceRecord>()), 0);
  EXPECT_EQ(Cache().DecreaseResourceRef(12345u), 0);

  auto unknown = std::make_shared<InstanceRecord>();
  // The caller gets its record back even when the load fails. The null ResItem is what tells the
  // failure.
  EXPECT_EQ(Run(Cache().LoadResource("Assets/None.txt", unknown)), unknown);
  EXPECT_EQ(unknown->ResItem, nullptr);
}

TEST_F(ResourceManagerTest, ReleasingARecordDestroysItsClone) {
  TextBundle({"Tmpl"});
  Start();
  auto record = std::make_shared<InstanceRecord>();
  record->MCrc = Crc32::GetCrc32(Path("Tmpl"));
  Run(Cache().LoadResource(Path("Tmpl"), record));
  Ref<engine::SceneObject> clone = engine::SceneObject::Create("Clone");
  record->CloneObj = clone;
  // The count goes from 1 to 0 and the asset is dropped. The record loses its clone at once, while
  // the engine destroys the clone with the next frame.
  EXPECT_TRUE(Cache().ReleaseResource(record, true));
  EXPECT_FALSE(record->CloneObj);
  world.Step();
  EXPECT_FALSE(clone);
  EXPECT_FALSE(Cached("Tmpl"));

  record->CloneObj = engine::SceneObject::Create("Again");
  // The asset is no longer cached, so the release is refused. The record's clone is still taken
  // from it, and the error uses the clone's name.
  EXPECT_FALSE(Cache().ReleaseResource(record));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]m_UsingAssetDic 里不存在该资源:Again 可能释放了多次"));
  EXPECT_FALSE(record->CloneObj);
  EXPECT_FALSE(Cache().ReleaseResource(std::shared_ptr<InstanceRecord>()));
}

TEST_F(ResourceManagerTest, TextAssetsGiveTheirTextOrEmpty) {
  TextBundle({"cfg"});
  Start();
  EXPECT_EQ(Run(Cache().LoadTextAssets("Assets/", "cfg.txt")), "cfg");
  EXPECT_EQ(Run(Cache().LoadResource<TextAsset>(std::vector<std::string>{"Assets/", "cfg", ".txt"}))->Text(), "cfg");
  // A missing text gives an empty string and an info line, so callers need no check for null.
  EXPECT_EQ(Run(Cache().LoadTextAssets("Assets/", "missing.json")), "");
  EXPECT_TRUE(world.log->Contains(LogChannel::Info, "[MyLog]GetConfigJsonStr fail Assets/missing.json"));
}

TEST_F(ResourceManagerTest, ConcurrentMissesTakeOneBundleReference) {
  TextBundle({"P"});
  Start();
  Manager().SetHardRelease(true);
  // Keeps the first load in progress long enough for the second request to miss the cache as well.
  Mode().waitFrames = 2;
  auto one = Cache().LoadResource<TextAsset>(Path("P"));
  auto two = Cache().LoadResource<TextAsset>(Path("P"));
  EXPECT_EQ(Run(one), Run(two));
  EXPECT_EQ(Count("P"), 2);
  // Both callers are counted on the asset, but the load that came second must not keep a bundle
  // reference of its own, or the bundle could not go below.
  EXPECT_EQ(Manager().GetAssetBundle("b")->RefCount, 1);
  // The first release goes from 2 to 1 and drops nothing despite the true. The second reaches 0
  // and drops the asset, and with it the bundle.
  Cache().ReleaseResource(Path("P"), true);
  Cache().ReleaseResource(Path("P"), true);
  EXPECT_EQ(Manager().GetAssetBundle("b"), nullptr);
  EXPECT_FALSE(Mode().loaded["b"]);
}

TEST_F(ResourceManagerTest, AKeptKeyLoadsAndReleasesAsItsPathDoes) {
  TextBundle({"K"});
  Start();
  const AssetKey key(Path("K"));
  Ref<TextAsset> missed = Run(Cache().LoadResource<TextAsset>(key));
  ASSERT_TRUE(missed);
  // The same key object serves for the miss and the hit, so it holds nothing that a load changes.
  EXPECT_EQ(Run(Cache().LoadResource<TextAsset>(key)), missed);
  EXPECT_EQ(Load("K"), missed);
  // Two loads by key and one by path count on one record, and a release by key takes from the same
  // count.
  EXPECT_EQ(Count("K"), 3);
  EXPECT_TRUE(Cache().ReleaseResource(key));
  EXPECT_EQ(Count("K"), 2);

  // An empty key loads nothing and releases nothing.
  EXPECT_FALSE(Run(Cache().LoadResource<TextAsset>(AssetKey(""))));
  EXPECT_FALSE(Cache().ReleaseResource(AssetKey("")));
  const AssetKey missing("Assets/Nowhere.txt");
  EXPECT_FALSE(Run(Cache().LoadResource<TextAsset>(missing)));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]ResourceItem Load Fail  path:Assets/Nowhere.txt"));
  EXPECT_FALSE(Cache().ReleaseResource(missing));
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]AssetDic 里不存在该资源：Assets/Nowhere.txt 可能释放了多次"));
}

// The cache keys by the CRC alone, as the catalogue does: a second path with the same CRC is a hit
// on the first path's record.
TEST_F(ResourceManagerTest, PathsWithTheSameCrcShareOneRecord) {
  // Found by a birthday search: both paths have the CRC 0xB86572B5.
  const std::pair<std::string, std::string> names = {"C74449d226ee4", "C43e242d322b6"};
  // The rest of the test means nothing unless the two paths really collide.
  ASSERT_EQ(Crc32::GetCrc32(Path(names.first)), Crc32::GetCrc32(Path(names.second)));
  TextBundle({names.first});
  Start();
  Ref<TextAsset> first = Load(names.first);
  ASSERT_TRUE(first);
  // The second path is not catalogued. It gets an asset just because its CRC finds the first
  // path's record.
  EXPECT_EQ(Run(Cache().LoadResource<TextAsset>(Path(names.second))), first);
  EXPECT_EQ(Count(names.first), 2);
  // The release through the second path takes from the shared count: 2 - 1 = 1.
  EXPECT_TRUE(Cache().ReleaseResource(Path(names.second)));
  EXPECT_EQ(Count(names.first), 1);
}

// Counts are 32-bit numbers that wrap around, as the managed ones do; the wrapped negative count is
// logged and stored as 0 like any other.
TEST_F(ResourceManagerTest, CountsWrapAroundAndClampAtZero) {
  TextBundle({"P"});
  Start();
  Load("P");
  const uint32_t crc = Crc32::GetCrc32(Path("P"));
  // 1 + 2147483647 wraps to -2147483648, which is logged and stored as 0.
  EXPECT_EQ(Cache().IncreaseResourceRef(crc, std::numeric_limits<int32_t>::max()), 0);
  // 0 - (-2147483648) wraps to -2147483648 again, hence the same error a second time and a count
  // of 0.
  EXPECT_EQ(Cache().DecreaseResourceRef(crc, std::numeric_limits<int32_t>::min()), 0);
  EXPECT_EQ(StoreFixture::Count(LogChannel::Error, "m_refCount<0 -2147483648 P"), 2);
}

// Dropping records moves others about in the in-use table; every record left is still found.
TEST_F(ResourceManagerTest, DroppedRecordsLeaveTheOthersCached) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < 40; ++i) names.push_back("D" + std::to_string(i));
  TextBundle(names);
  Start();
  for (const auto& name : names) Load(name);
  // Drops the even names and keeps the odd ones, so removals are spread over the whole table.
  for (std::size_t i = 0; i < names.size(); i += 2) Cache().ReleaseResource(Path(names[i]), true);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(Cached(names[i]), i % 2 == 1) << names[i];
    if (i % 2 == 1) {
      EXPECT_TRUE(Load(names[i])) << names[i];
      // A count of 2 proves a hit on the old record. A record that had been lost and loaded anew
      // would stand at 1.
      EXPECT_EQ(Count(names[i]), 2) << names[i];
    }
  }
}

TEST_F(ResourceManagerTest, GuidsCountFromZero) {
  // The first id is the counter's starting value, so 0 is a valid guid.
  EXPECT_EQ(Cache().CreateGuid(), 0);
  EXPECT_EQ(Cache().CreateGuid(), 1);
  EXPECT_EQ(Cache().CreateGuid(), 2);
  EXPECT_EQ(Cache().CreateGuid(), 3);
}

// ---- the purge

class ResourceManagerPurgeTest : public ResourceManagerTest {
 protected:
  void SetUp() override {
    ResourceManagerTest::SetUp();
    // Counts the notices, so tests can tell that a purge announces itself once and not once a
    // frame.
    BrimelFrame::MsgDispatcher::Register(BrimelFrame::MsgType::MemoryNotEnough,
                                         BrimelFrame::MsgHandler([this](const Box&, const Box&, const Box&) { ++notices; }));
  }

  // Sets the clock by which idle time is measured, so a test can let minutes pass without stepping
  // frames.
  void At(double seconds) { world.world.clock().SetRealtimeSinceStartup(seconds); }

  int32_t notices = 0;
};

TEST_F(ResourceManagerPurgeTest, LowMemoryNoticeClearsTheOldestFifthOfTheParked) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < 12; ++i) names.push_back("N" + std::to_string(i));
  TextBundle(names);
  Start();
  Cache().Init();
  for (const auto& name : names) Load(name);
  for (const auto& name : names) Cache().ReleaseResource(Path(name));  // N0 parked first: the oldest
  const int32_t unloads = engine::Resources::UnloadUnusedAssetsCount();

  // A fifth of 12 parked records is 2 in whole numbers, so N0 and N1 go at once and 10 stay.
  engine::Application::RaiseLowMemory();
  EXPECT_EQ(notices, 1);
  // The notice also turns hard release on, which lets the bundle go once its last asset is
  // dropped.
  EXPECT_TRUE(Manager().HardRelease());
  EXPECT_FALSE(Cached("N0"));
  EXPECT_FALSE(Cached("N1"));
  for (int32_t i = 2; i < 12; ++i) EXPECT_TRUE(Cached(names[static_cast<size_t>(i)])) << i;
  EXPECT_EQ(Cache().NoRefResourceList().Size(), 10);

  // Nothing idle yet: the window shrinks a frame at a time until it finds the rest.
  At(1);
  // The limit of 20 frames ends the test when a purge does not finish.
  for (int32_t frame = 0; frame < 20 && !Cache().MUsingAssetDic().empty(); ++frame) world.Step();
  EXPECT_TRUE(Cache().MUsingAssetDic().empty());
  // Unused assets are unloaded once for the whole purge, not in each of its frames.
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
  EXPECT_EQ(Manager().GetAssetBundle("b"), nullptr);
}

TEST_F(ResourceManagerPurgeTest, IdleRecordsGoWhateverTheirCount) {
  TextBundle({"Old", "New"});
  Start();
  At(0);
  Load("Old");
  Load("Old");
  Load("Old");
  At(390);
  Load("New");
  At(400);
  // At 400 seconds "Old" has been idle for 400 and "New" for 10. No frame is stepped, so "Old"
  // falls to the first pass.
  Cache().ReleaseMemory();
  EXPECT_FALSE(Cached("Old"));
  // Three references were still out. The purge drops the record all the same and sets its count to
  // 0, so idle time outweighs the count here.
  EXPECT_EQ(Item("Old")->RefCount(), 0);
  EXPECT_TRUE(Cached("New"));
  EXPECT_EQ(notices, 1);
}

TEST_F(ResourceManagerPurgeTest, ShrinkingWindowFindsTheIdlestAfterAFrame) {
  TextBundle({"Idle", "Busy"});
  Start();
  At(0);
  Load("Idle");
  At(99);
  Load("Busy");
  At(100);
  const int32_t unloads = engine::Resources::UnloadUnusedAssetsCount();
  // "Idle" has been unused for 100 seconds and "Busy" for 1. The first window is too wide for
  // both, so nothing is dropped within the call.
  Cache().ReleaseMemory();
  EXPECT_TRUE(Cached("Idle"));
  world.Step();
  EXPECT_FALSE(Cached("Idle"));
  // The purge ends once the window has found something, before it could narrow as far as "Busy".
  EXPECT_TRUE(Cached("Busy"));
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
}

TEST_F(ResourceManagerPurgeTest, EndsWhenNothingIsCached) {
  Start();
  const int32_t unloads = engine::Resources::UnloadUnusedAssetsCount();
  // With an empty table there is nothing to wait for: the purge runs to its closing unload within
  // the call, without a frame.
  Cache().ReleaseMemory();
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
  TextBundle({"Later"});
}

// ---- callback loads

class ResourceManagerQueueTest : public ResourceManagerTest {
 protected:
  // Returns a callback that notes its calls in order. The first parameter is kept just when one
  // was given, so firstParams can be shorter than served.
  BrimelFrame::ABFrame::OnAsyncObjFinishDele Recorder() {
    return [this](const std::string& path, const Ref<engine::Object>& obj, const Box& p1, const Box&, const Box&) {
      served.push_back(path);
      objects.push_back(obj);
      if (p1.has_value()) firstParams.push_back(std::any_cast<int>(p1));
    };
  }

  std::vector<std::string> served;
  std::vector<Ref<engine::Object>> objects;
  std::vector<int> firstParams;
};

TEST_F(ResourceManagerQueueTest, InitStartsTheRoutineOnce) {
  Cache().Init();
  Cache().Init();
  // Each call logs its line, but the second adds a warning and leaves the running routine alone.
  EXPECT_EQ(world.log->Texts(LogChannel::Info), (std::vector<std::string>{"ResourceManager Init", "ResourceManager Init"}));
  EXPECT_TRUE(world.log->Contains(LogChannel::Warning, "[MyLog]ResourceManager Has Init"));
  EXPECT_TRUE(Cache().IsLoadAsyncRunning());
}

TEST_F(ResourceManagerQueueTest, ServesHighThenMiddleThenSlow) {
  TextBundle({"A", "B", "C"});
  Start();
  Cache().Init();
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Slow, false, 1);
  Cache().AsnycLoadResource(Path("B"), Recorder(), LoadResPriority::Res_Middle, false, 2);
  Cache().AsnycLoadResource(Path("C"), Recorder(), LoadResPriority::Res_Heigh, false, 3);
  // "A" is already waiting at low priority. This request joins that load and does not raise it, so
  // the high list still holds "C" alone.
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Heigh, false, 4);
  EXPECT_EQ(Cache().AsyncLoadingAssetList(LoadResPriority::Res_Slow).size(), 1u);
  EXPECT_EQ(Cache().AsyncLoadingAssetList(LoadResPriority::Res_Heigh).size(), 1u);
  EXPECT_FALSE(world.log->Contains(LogChannel::Error, ResourceManager::kNoHostError));

  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return served.size() == 4; }));
  EXPECT_EQ(served, (std::vector<std::string>{Path("C"), Path("B"), Path("A"), Path("A")}));
  // The two requests for "A" are answered together in the order they were made, 1 before 4,
  // although the second asked for high priority.
  EXPECT_EQ(firstParams, (std::vector<int>{3, 2, 1, 4}));
  // One load served both requests, but each counts a reference of its own.
  EXPECT_EQ(Count("A"), 2);
  EXPECT_TRUE(objects[2]);
  EXPECT_TRUE(Cache().AsnycloadingAssetDic().empty());

  // Cached now: called at once.
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Slow);
  // No frame was stepped: a cached asset is answered inside the call, whatever its priority.
  EXPECT_EQ(served.size(), 5u);
  EXPECT_EQ(Count("A"), 3);
}

TEST_F(ResourceManagerQueueTest, WithoutTheRoutineLoadsStayQueued) {
  TextBundle({"A"});
  Start();
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Slow);
  // The missing routine is reported as an error, yet the request is kept and is served once Init
  // starts the routine.
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, ResourceManager::kNoHostError));
  world.Step(5);
  EXPECT_TRUE(served.empty());
  Cache().Init();
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return served.size() == 1; }));
}

// The loading routine ends with its world. A world made afterwards in the same place is another
// world: the routine does not run there until it is started again, and then serves the queue.
TEST_F(ResourceManagerQueueTest, ANewWorldInTheOldOnesPlaceNeedsItsOwnRoutine) {
  TextBundle({"A"});
  Start();
  Cache().Init();
  ASSERT_TRUE(Cache().IsLoadAsyncRunning());
  // Ends the world and builds another at the same address, so comparing addresses alone would take
  // the new world for the old one.
  std::destroy_at(&world.world);
  std::construct_at(&world.world, engine::ClockMode::Manual);
  EXPECT_FALSE(Cache().IsLoadAsyncRunning());

  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Heigh);
  // The request is queued although the old routine is gone; the error tells that nothing is
  // serving it yet.
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, ResourceManager::kNoHostError));
  Cache().StartLoadAsync();
  EXPECT_TRUE(Cache().IsLoadAsyncRunning());
  // The new routine finds the request that was made before it started.
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return served.size() == 1; }));
  EXPECT_TRUE(objects[0]);
  EXPECT_EQ(Count("A"), 1);
}

TEST_F(ResourceManagerQueueTest, InstanceRecordsCountOneReferenceEach) {
  TextBundle({"T"});
  Start();
  Cache().Init();
  std::vector<std::shared_ptr<InstanceRecord>> records;
  int32_t calls = 0;
  for (int32_t i = 0; i < 3; ++i) {
    auto record = std::make_shared<InstanceRecord>();
    // All three records share one key, so the later requests join the first one's load.
    record->MCrc = Crc32::GetCrc32(Path("T"));
    records.push_back(record);
    Cache().AsnycLoadObjResource(
        Path("T"), record,
        [&calls, record](const std::string&, const std::shared_ptr<InstanceRecord>& filled, const Box&, const Box&,
                         const Box&) {
          EXPECT_EQ(filled, record);
          ++calls;
        },
        LoadResPriority::Res_Middle);
  }
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return calls == 3; }));
  // A single load answers the three records, and each gets its own reference because each is
  // released on its own later.
  EXPECT_EQ(Count("T"), 3);
  for (const auto& record : records) EXPECT_EQ(record->ResItem, Item("T"));
}

TEST_F(ResourceManagerQueueTest, CancelWorksOnlyBeforeTheLoadStarts) {
  TextBundle({"T", "U"});
  Start();
  // Makes the load of "U" last several frames, so that it is still in progress when the test tries
  // to cancel it.
  Mode().waitFrames = 3;
  auto record = std::make_shared<InstanceRecord>();
  record->MCrc = Crc32::GetCrc32(Path("T"));
  bool called = false;
  auto callback = [&called](const std::string&, const std::shared_ptr<InstanceRecord>&, const Box&, const Box&,
                            const Box&) { called = true; };
  Cache().AsnycLoadObjResource(Path("T"), record, callback, LoadResPriority::Res_Slow);
  auto other = std::make_shared<InstanceRecord>();
  other->MCrc = record->MCrc;
  Cache().AsnycLoadObjResource(Path("T"), other, callback, LoadResPriority::Res_Slow);
  // This record leaves the request, but the load stays queued for the other one, so the answer is
  // false. True means that the load itself was taken off the queue.
  EXPECT_FALSE(Cache().CancelAsyncLoad(other)) << "another record still waits";
  EXPECT_TRUE(Cache().CancelAsyncLoad(record));
  EXPECT_TRUE(Cache().AsyncLoadingAssetList(LoadResPriority::Res_Slow).empty());
  EXPECT_TRUE(Cache().AsnycloadingAssetDic().empty());
  // Nothing waits under the key any more, so there is nothing to cancel.
  EXPECT_FALSE(Cache().CancelAsyncLoad(record));

  auto loading = std::make_shared<InstanceRecord>();
  loading->MCrc = Crc32::GetCrc32(Path("U"));
  Cache().AsnycLoadObjResource(Path("U"), loading, callback, LoadResPriority::Res_Heigh);
  Cache().Init();
  // One frame is enough for the routine to take "U" from its queue. From then on the load can't be
  // cancelled.
  world.Step();
  EXPECT_FALSE(Cache().CancelAsyncLoad(loading));
  // The callback is shared by all three requests, but those for "T" were cancelled, so this call
  // comes from "U".
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return called; }));
  EXPECT_EQ(loading->ResItem, Item("U"));
  EXPECT_FALSE(Cached("T"));
}

TEST_F(ResourceManagerQueueTest, FailingLoadCallsBackWithNullAndFreesItsKey) {
  TextBundle({"A"});
  Start();
  Cache().Init();
  // Makes one load raise an error, so "A" fails in the load mode while "Missing" fails at the
  // catalogue.
  Mode().raiseCount = 1;
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Heigh);
  Cache().AsnycLoadResource(Path("Missing"), Recorder(), LoadResPriority::Res_Slow);
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return served.size() == 2; }));
  EXPECT_FALSE(objects[0]);
  EXPECT_FALSE(objects[1]);
  // A key left here after a failure would make later requests join a load that no longer exists,
  // and they would never be answered.
  EXPECT_TRUE(Cache().AsnycloadingAssetDic().empty());
  EXPECT_TRUE(world.log->Contains(LogChannel::Error, "[MyLog]ResourceItem Load Fail  path:Assets/Missing.txt"));

  // The same path again, now without an error: it starts a new load and gets its asset.
  Cache().AsnycLoadResource(Path("A"), Recorder(), LoadResPriority::Res_Heigh);
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return served.size() == 3; }));
  EXPECT_TRUE(objects[2]);
}

}  // namespace
