// The holder of the hot-update assembly over the resource cache and an in-process runtime: one load
// per run, the refusals of the envelope gate, the case rules of look-up and creation, and waiting
// look-ups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/hotload/HotAssembly.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/core/Time.h"
#include "support/lang/ByteView.h"
#include "tests/fixtures/ContractModule.h"
#include "tests/fixtures/HotStoreFixture.h"

namespace {

using BrimelFrame::ABFrame::HotAssembly;
using engine::LogChannel;
using runtime::hotrt::HotValue;

// Written in the module's exact case. The case test below also uses a lower-case copy of it, which
// finds an instance but no type.
constexpr const char* kPanel = "HotFix_Vostre.UI_Hot.LoadingPanel";

class HotAssemblyTest : public vostre::test::HotStoreFixture {
 protected:
  // The fixture's SetUp goes first because the registration goes through its runtime member.
  // Registering does not load anything by itself: the holder is still null in the tests that never
  // load the module successfully.
  void SetUp() override {
    HotStoreFixture::SetUp();
    runtime->RegisterModule("HotFix_Vostre", [](runtime::hotrt::HotRegistrar& registrar, const char*) {
      return vostre::test::RegisterContractModule(registrar);
    });
  }

  // Takes any bytes, damaged ones included, and files them under the module's path before the
  // store starts. The tests here keep that order: file first, then start.
  void StartWithModule(const std::string& envelope) {
    File("hotfix", kModulePath, envelope);
    StartStore();
  }

  bool LoadModule() { return Run(HotAssembly::LoadAssembly("HotFix_Vostre")); }
  int32_t Frame() const { return engine::Time::frameCount(); }
};

// A second load while the module is held is complete before any step and answers false. Here false
// means that nothing new was loaded, not that something failed: the holder keeps the same pointer
// and no error is logged.
TEST_F(HotAssemblyTest, LoadsOnceAndAnswersFalseAtOnceWhenHeld) {
  StartWithModule(ModuleEnvelope());
  EXPECT_TRUE(LoadModule());
  EXPECT_TRUE(HotAssembly::Inited());
  ASSERT_NE(HotAssembly::MAssemblie(), nullptr);
  EXPECT_EQ(HotAssembly::MAssemblie()->Name(), "HotFix_Vostre");
  EXPECT_EQ(Count(LogChannel::Info, "[MyLog]LoadAssembly Success"), 1);

  const auto held = HotAssembly::MAssemblie();
  const int32_t frame = Frame();
  auto again = HotAssembly::LoadAssembly("HotFix_Vostre");
  ASSERT_TRUE(again.IsCompleted()) << "no frame passes";
  EXPECT_FALSE(again.Result());
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(HotAssembly::MAssemblie(), held);
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{});
}

// No asset is filed for X, so the load stays open until one step has passed. The logged path shows
// how the name is used: X becomes X.dll.bytes in the HotFixAssembly folder.
TEST_F(HotAssemblyTest, MissingAssetAnswersFalseAfterOneFrame) {
  StartWithModule(ModuleEnvelope());
  auto load = HotAssembly::LoadAssembly("X");
  EXPECT_FALSE(load.IsCompleted());
  world.Step();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_FALSE(load.Result());
  EXPECT_FALSE(HotAssembly::Inited());
  EXPECT_EQ(HotAssembly::MAssemblie(), nullptr);
  EXPECT_EQ(Texts(LogChannel::Error).back(), "[MyLog]LoadAssembly fail Assets/Configs/HotFixAssembly/X.dll.bytes");
}

// One row of the envelope table. The name picks the branch in Envelope() and also becomes the
// test's suffix, so it must be unique and hold only letters, digits or underscores.
struct GateCase {
  const char* name;
  bool loads;
  const char* reason;  // a word of the logged reason
  friend void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }
};

class HotAssemblyGateTest : public HotAssemblyTest, public testing::WithParamInterface<GateCase> {
 protected:
  // Builds the envelope for a case name. A name without a branch falls through to the end and
  // yields the good envelope unchanged, so a new refusal case needs a branch of its own here.
  std::string Envelope(const std::string& which) const {
    if (which == "good") return ModuleEnvelope();
    // Header and payload name are the usual ones; only the signing key differs.
    if (which == "otherKey") return Sign(Header("assembly", "HotFix_Vostre"), "HotFix_Vostre", stranger);
    if (which == "wrongName") return ModuleEnvelope("HotFix_Other");
    if (which == "wrongHostAbi") {
      // The field is altered before Sign runs, so the signature covers the altered header and the
      // refusal has to come from the ABI check.
      auto header = Header("assembly", "HotFix_Vostre");
      header.host_abi = std::string(64, '0');
      return Sign(header, "HotFix_Vostre", key);
    }
    std::string bytes = ModuleEnvelope();
    // Flipping one bit always changes the byte, and it is done after signing, so the length stays
    // right while the last byte no longer fits.
    if (which == "badSignature") bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    if (which == "truncated") bytes.resize(bytes.size() - 10);
    return bytes;
  }
};

TEST_P(HotAssemblyGateTest, OnlyAGoodEnvelopeLoads) {
  bool registered = false;
  // Registers the name a second time, after SetUp. The good case expects the flag to be set, so
  // this callback has to be the one that runs.
  runtime->RegisterModule("HotFix_Vostre", [&](runtime::hotrt::HotRegistrar& registrar, const char*) {
    registered = true;
    return vostre::test::RegisterContractModule(registrar);
  });
  StartWithModule(Envelope(GetParam().name));
  EXPECT_EQ(LoadModule(), GetParam().loads);
  EXPECT_EQ(registered, GetParam().loads) << "a refused module's code never runs";
  EXPECT_EQ(HotAssembly::Inited(), GetParam().loads);
  EXPECT_EQ(HotAssembly::MAssemblie() != nullptr, GetParam().loads);
  // A refusal logs exactly one error, which starts with the module's path and an opening bracket
  // and holds the case's reason word.
  if (!GetParam().loads) {
    const auto errors = Texts(LogChannel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(std::string("[MyLog]LoadAssembly fail ") + kModulePath + " (")) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Envelopes, HotAssemblyGateTest,
                         testing::Values(GateCase{"good", true, ""}, GateCase{"badSignature", false, "signature"},
                                         GateCase{"otherKey", false, "key"}, GateCase{"wrongName", false, "HotFix_Other"},
                                         GateCase{"wrongHostAbi", false, "ABI"}, GateCase{"truncated", false, ""}),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(HotAssemblyTest, TypesAndMethodsByExactNameInstancesIgnoringCase) {
  StartWithModule(ModuleEnvelope());
  ASSERT_TRUE(LoadModule());
  // Cleared so that the entry count further down covers only the look-ups. That count of zero also
  // proves that the unknown instance and the wrongly cased type are not logged.
  world.log->Clear();

  auto created = HotAssembly::GetInstance("hotfix_vostre.ui_hot.loadingpanel");
  EXPECT_NE(std::dynamic_pointer_cast<vostre::test::ContractPanel>(created), nullptr);
  EXPECT_EQ(HotAssembly::GetInstance("HotFix_Vostre.UI_Hot.NoSuchView"), nullptr);
  // The owner travels as a constructor argument, and the manager must end up holding that same
  // object.
  auto owner = engine::SceneObject::Create("HotGameManager");
  auto manager = std::dynamic_pointer_cast<vostre::test::ContractManager>(
      HotAssembly::GetInstance("HotFix_Vostre.Fight_Hot.HotGameManager", std::vector<HotValue>{runtime::hotrt::EngineObjectRef(owner)}));
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->owner, owner);

  // The same lower-case name that GetInstance accepted above finds no type here.
  EXPECT_EQ(Run(HotAssembly::GetType("hotfix_vostre.ui_hot.loadingpanel")), nullptr);
  const auto* type = Run(HotAssembly::GetType(kPanel));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->FullName(), kPanel);

  const auto* init = Run(HotAssembly::GetMethod(kPanel, "InitLoadingPanel"));
  ASSERT_NE(init, nullptr);
  // The method is invoked on the instance made above. Seven bytes go in, and the panel's received
  // then reads 7.
  init->Invoke(created, std::vector<HotValue>{std::make_shared<const std::vector<uint8_t>>(7, uint8_t{1})});
  EXPECT_EQ(std::dynamic_pointer_cast<vostre::test::ContractPanel>(created)->received, 7);
  // Invoked with a null target and no arguments, unlike the panel's method. std::get throws if the
  // result holds another type than int64_t.
  const auto* stamp = Run(HotAssembly::GetMethod("HotFix_Vostre.TimeJudge", "NowTimeStamp"));
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(std::get<int64_t>(stamp->Invoke(nullptr, {})), 1767225600);

  EXPECT_EQ(Run(HotAssembly::GetMethod(kPanel, "nosuch")), nullptr);
  EXPECT_EQ(world.log->Entries().size(), 0u) << "a missing method is not logged";
  // An unknown type is logged even when it is met through GetMethod, whereas an unknown method of
  // a known type gives null silently.
  EXPECT_EQ(Run(HotAssembly::GetMethod("No.Such", "m")), nullptr);
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"nbot found type No.Such"});
}

// Type and method look-ups made before the load stay open rather than answering null, however many
// frames pass.
TEST_F(HotAssemblyTest, WaitingLookUpsCompleteInTheFrameAfterTheLoad) {
  StartWithModule(ModuleEnvelope());
  auto type = HotAssembly::GetType(kPanel);
  auto method = HotAssembly::GetMethod(kPanel, "GetConfigLoaderProgress");
  world.Step(3);
  EXPECT_FALSE(type.IsCompleted());
  EXPECT_FALSE(method.IsCompleted());

  // The load is not passed to Run yet: the test must stop in the frame where the holder is first
  // set, then allow exactly one step for the waiting look-ups.
  auto load = HotAssembly::LoadAssembly("HotFix_Vostre");
  ASSERT_TRUE(vostre::test::StepUntil(world, [] { return HotAssembly::MAssemblie() != nullptr; }));
  world.Step();
  ASSERT_TRUE(type.IsCompleted());
  ASSERT_TRUE(method.IsCompleted());
  EXPECT_NE(type.Result(), nullptr);
  EXPECT_NE(method.Result(), nullptr);
  EXPECT_TRUE(Run(load));
}

// Unlike GetType and GetMethod, GetInstance does not wait: it answers null at once and logs one
// error.
TEST_F(HotAssemblyTest, GetInstanceBeforeAnyLoadIsNullAndLogged) {
  StartWithModule(ModuleEnvelope());
  EXPECT_EQ(HotAssembly::GetInstance(kPanel), nullptr);
  EXPECT_EQ(Texts(LogChannel::Error).size(), 1u);
}

// The first call finds nothing in the runtime and logs an error. After the runtime has loaded the
// module directly, the second call takes over that very pointer. The info line is counted twice
// because both calls log it, the failed one too.
TEST_F(HotAssemblyTest, LoadHotFixAssemblyAdoptsWhatTheRuntimeLoaded) {
  StartWithModule(ModuleEnvelope());
  HotAssembly::LoadHotFixAssembly();
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{"[MyLog]LoadHotFixAssembly  assembly not found  HotFix_Vostre"});
  EXPECT_EQ(HotAssembly::MAssemblie(), nullptr);

  const std::string envelope = ModuleEnvelope();
  const auto loaded = runtime->LoadAssembly(support::lang::AsBytes(envelope), "HotFix_Vostre");
  HotAssembly::LoadHotFixAssembly();
  EXPECT_EQ(HotAssembly::MAssemblie(), loaded);
  EXPECT_FALSE(HotAssembly::Inited()) << "this path leaves Inited alone";
  EXPECT_EQ(Count(LogChannel::Info, "[MyLog]LoadHotFixAssembly 1111"), 2);
}

}  // namespace
