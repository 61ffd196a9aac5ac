// The signed sample module loaded as the app loads it (native runtime, built-in trust): it meets
// the contract, takes the database, reports progress up to 1 over about a second of frames and
// tells the time.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "startup/HotContract.h"
#include "startup/HotContractCheck.h"
#include "runtime/hotrt/AotImage.h"
#include "runtime/hotrt/BuiltInTrust.h"
#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/NativeHotRuntime.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using runtime::hotrt::HotValue;

// The signed module file is loaded through the native runtime and then used by the contract's
// names alone: find the type, create an instance, invoke a method with HotValue arguments. The
// steps form one chain, since the panel must receive the database before the stepped frames can
// move its progress. Time comes from the world's clock, so the expected frame counts and the time
// stamp are exact. SignedModule reads in binary mode and gives an empty vector if the file cannot
// be opened.
std::vector<uint8_t> SignedModule() {
  std::ifstream in(VOSTRE_SIGNED_MODULE, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(SampleModuleTest, MeetsTheContractAndLoadsOverASecond) {
  vostre::test::TestWorld world;
  MyDebuger::InitLogger(LogLevel::All);
  engine::Resources::SetRoot(std::string(VOSTRE_SAMPLE_CONTENT) + "/Resources");
  runtime::hotrt::NativeHotRuntime runtime(
      runtime::hotrt::EnvelopeVerifier(runtime::hotrt::BuiltInTrust::Load(), std::string(runtime::hotrt::HostAbi::Id())),
      runtime::hotrt::DefaultAotImageNames());
  const auto module = runtime.LoadAssembly(SignedModule(), HotContract::kAssemblyName);
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "HotFix_Vostre module code running"));
  EXPECT_EQ(HotContractCheck::Missing(*module), std::vector<std::string>{});

  const auto* panelType = module->GetType(HotContract::kLoadingPanel);
  ASSERT_NE(panelType, nullptr);
  const auto panel = module->CreateInstance(HotContract::kLoadingPanel, {});
  const auto* progress = panelType->GetMethod(HotContract::kGetConfigLoaderProgress);
  // Reading the answer with std::get also checks its type: a progress of another type would throw
  // instead of being converted.
  EXPECT_EQ(std::get<float>(progress->Invoke(panel, {})), 0.0f) << "nothing loads before the hand-off";
  // The logged length 3 and the well-known SHA-256 of abc show that the bytes reached the module
  // unchanged.
  const auto database = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'a', 'b', 'c'});
  panelType->GetMethod(HotContract::kInitLoadingPanel)->Invoke(panel, std::vector<HotValue>{database});
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info,
                                  "[MyLog]HotFix_Vostre LoadingPanel InitLoadingPanel bytes 3 sha256 "
                                  "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

  std::vector<float> seen;
  for (int frame = 0; frame < 80; ++frame) {
    world.Step();
    seen.push_back(std::get<float>(progress->Invoke(panel, {})));
  }
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Index 59 is read after 60 frames, at 60/64 = 0.9375 s, so the progress must still be short of
  // 1.
  EXPECT_LT(seen.at(59), 1.0f);
  // Exact equality is fair here because 1/64 has an exact binary form, so 64 of them add up to 1
  // without rounding.
  EXPECT_EQ(seen.at(63), 1.0f) << "64 frames of 1/64 s";

  auto owner = engine::SceneObject::Create("GameManager");
  // The manager's constructor takes one engine object, and its name in the log line below shows
  // that the reference arrived.
  EXPECT_NE(module->CreateInstance(HotContract::kHotGameManager, std::vector<HotValue>{runtime::hotrt::EngineObjectRef(owner)}), nullptr);
  EXPECT_TRUE(world.log->Contains(engine::LogChannel::Info, "[MyLog]HotFix_Vostre HotGameManager on GameManager"));

  const auto* stamp = module->GetType(HotContract::kTimeJudge)->GetMethod(HotContract::kNowTimeStamp);
  // No step runs between this reading and the module's own, so both must give the same
  // millisecond.
  const int64_t expected =
      std::chrono::duration_cast<std::chrono::milliseconds>(world.world.clock().UtcNow().time_since_epoch()).count();
  // The method is static, so it is invoked with a null instance.
  EXPECT_EQ(std::get<int64_t>(stamp->Invoke(nullptr, {})), expected);
}

}  // namespace
