/*
 * Covers how the process obtains its current runtime: Get creates a native one that trusts the
 * keys in the asset, or hands out one that was installed. Built-in modules are added by static
 * initialisers before any test runs, and appear in the installed runtime's list ahead of loaded
 * ones. The current runtime is shared by the process, and the first test expects that none has
 * been installed yet.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "runtime/hotrt/Base64Text.h"
#include "runtime/hotrt/BuiltInHotModules.h"
#include "runtime/hotrt/CurrentHotRuntime.h"
#include "runtime/hotrt/HotModuleError.h"
#include "runtime/hotrt/InProcessHotRuntime.h"
#include "runtime/hotrt/NativeHotRuntime.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/runtime/hotrt/EnvelopeBytes.h"
#include "tests/runtime/hotrt/RuntimeKeys.h"

namespace runtime::hotrt {
namespace {

class BuiltInView : public HotObject {};

// The variable exists only so that Add runs during static initialisation.
const bool builtInRegistered = BuiltInHotModules::Add("HotFix_Vostre", [](HotRegistrar& registrar, const char*) {
  registrar.Class<BuiltInView>("HotFix_Vostre.UI_Hot.BuiltInView").Constructor<>();
  return true;
});
// Throws on purpose, to show that one failing built-in module is logged and left out without
// spoiling the rest.
const bool brokenRegistered = BuiltInHotModules::Add("Broken", [](HotRegistrar&, const char*) -> bool {
  throw support::lang::InvalidOperationError("no");
});

TEST(CurrentHotRuntimeTest, TheAppGetsANativeRuntimeTrustingOnlyTheBuiltInKeys) {
  vostre::test::TempFolder resources;
  vostre::test::CapturedLog log;
  engine::Resources::SetRoot(resources.Path());
  vostre::test::RuntimeKeys keys;
  // Written before the first Get, since later calls return the same runtime. Without a
  // MinimumVersion the version 1 envelopes are accepted.
  resources.Write("HotUpdateTrust.asset", R"({"type": "Vostre.HotUpdateTrust", "value": {"TrustedKeys": {")" +
                                              keys.key.PublicKey().KeyId() + R"(": ")" +
                                              Base64Text::Encode(keys.key.PublicKey().Raw()) + R"("}}})");
  IHotRuntime& runtime = CurrentHotRuntime::Get();
  EXPECT_NE(dynamic_cast<NativeHotRuntime*>(&runtime), nullptr);
  EXPECT_EQ(&CurrentHotRuntime::Get(), &runtime);
  // The header names the trusted key, so the refusal is BadSignature and not UnknownKey.
  const auto stranger = EnvelopeWriter::Write(keys.Header("assembly", "HotFix_Vostre"), vostre::test::Bytes("x"), keys.stranger);
  try {
    runtime.LoadAssembly(stranger, "HotFix_Vostre");
    ADD_FAILURE() << "loaded";
  } catch (const HotModuleError& error) {
    EXPECT_EQ(error.Refusal(), HotRefusal::BadSignature);
  }
  // The trusted key passes the gate; the payload then fails as ELF.
  try {
    runtime.LoadAssembly(keys.Module("HotFix_Vostre", vostre::test::Bytes("x")), "HotFix_Vostre");
    ADD_FAILURE() << "loaded";
  } catch (const HotModuleError& error) {
    EXPECT_EQ(error.Refusal(), HotRefusal::BadElf);
  }
}

TEST(CurrentHotRuntimeTest, AnInstalledRuntimeIsUsedAndListsTheBuiltInModulesFirst) {
  vostre::test::CapturedLog log;
  vostre::test::RuntimeKeys keys;
  auto runtime = std::make_shared<InProcessHotRuntime>(keys.Verifier(), DefaultAotImageNames());
  // "other" matches the payload of the envelope below, not its module name "Other".
  runtime->RegisterModule("other", [](HotRegistrar&, const char*) { return true; });
  CurrentHotRuntime::Install(runtime);
  EXPECT_EQ(&CurrentHotRuntime::Get(), runtime.get());
  runtime->LoadAssembly(keys.Module("Other", vostre::test::Bytes("other")), "Other");
  const auto modules = runtime->LoadedAssemblies();
  // Two and not three, because "Broken" is missing.
  ASSERT_EQ(modules.size(), 2u);
  EXPECT_EQ(modules[0]->Name(), "HotFix_Vostre");
  EXPECT_NE(modules[0]->GetType("HotFix_Vostre.UI_Hot.BuiltInView"), nullptr);
  EXPECT_EQ(modules[1]->Name(), "Other");
  // Asking again yields the same module object, and the single log line below shows that the
  // built-ins were not registered a second time.
  EXPECT_EQ(runtime->LoadedAssemblies()[0], modules[0]);
  EXPECT_EQ(log->Texts(engine::LogChannel::Error),
            (std::vector<std::string>{"built-in module \"Broken\" failed to register: no"}));
}

}  // namespace
}  // namespace runtime::hotrt
