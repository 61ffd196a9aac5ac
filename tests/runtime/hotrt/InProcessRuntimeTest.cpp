/*
 * Loads modules whose envelope payload is just the name of a registration function inside the
 * process, and records AOT images from signed descriptions. LoadAssembly verifies the envelope,
 * looks up the payload among the registered names and runs that function on a registrar; a failure
 * at any of these steps leaves nothing loaded. The fixture registers one function that works, one
 * that returns false and one that throws. Modules report failure by exception, images by a result
 * code.
 */
#include <gtest/gtest.h>

#include "runtime/hotrt/HotModuleError.h"
#include "runtime/hotrt/InProcessHotRuntime.h"
#include "tests/runtime/hotrt/EnvelopeBytes.h"
#include "tests/runtime/hotrt/RuntimeKeys.h"

namespace runtime::hotrt {
namespace {

using vostre::test::Bytes;
using vostre::test::RuntimeKeys;

class Panel : public HotObject {};

class InProcessRuntimeTest : public ::testing::Test {
 protected:
  // Has to stay above runtime_, whose initializer uses it: members are initialized in declaration
  // order.
  RuntimeKeys keys_;
  // The minimum version is 2, the default in Envelope below, so an ordinary envelope sits exactly
  // on the limit.
  InProcessHotRuntime runtime_{keys_.Verifier(2), DefaultAotImageNames()};
  int registrations_ = 0;

  void SetUp() override {
    runtime_.RegisterModule("sample", [this](HotRegistrar& registrar, const char* hostAbi) {
      // Counted before the ABI check, so the counter shows calls and not successes.
      ++registrations_;
      if (std::string_view(hostAbi) != HostAbi::Id()) return false;
      registrar.Class<Panel>("HotFix_Vostre.UI_Hot.LoadingPanel").Constructor<>();
      return true;
    });
    runtime_.RegisterModule("refuses", [](HotRegistrar&, const char*) { return false; });
    runtime_.RegisterModule("raises", [](HotRegistrar& registrar, const char*) {
      registrar.Class<Panel>("A").Constructor<>();
      // The second registration of A throws, so the return below is not reached; the runtime has
      // to turn that exception into a refusal.
      registrar.Class<Panel>("A");
      return true;
    });
  }
  // Two names are involved: the payload picks the registration function, such as "sample", while
  // the header's name is the assembly the caller asked for.
  std::vector<uint8_t> Envelope(const std::string& payload, int64_t version = 2, const std::string& name = "HotFix_Vostre") {
    auto header = keys_.Header("assembly", name);
    header.version = version;
    return EnvelopeWriter::Write(header, Bytes(payload), keys_.key);
  }
  // Joins the reason's name and its message so that one comparison checks both; "loaded" stands
  // for no refusal.
  std::string Refusal(std::span<const uint8_t> bytes) {
    try {
      runtime_.LoadAssembly(bytes, "HotFix_Vostre");
      return "loaded";
    } catch (const HotModuleError& error) {
      return std::string(HotRefusalName(error.Refusal())) + ": " + error.what();
    }
  }
};

TEST_F(InProcessRuntimeTest, ARegisteredModuleLoadsThroughTheSameGate) {
  const auto module = runtime_.LoadAssembly(Envelope("sample"), "HotFix_Vostre");
  EXPECT_EQ(module->Name(), "HotFix_Vostre");
  EXPECT_NE(module->CreateInstance("hotfix_vostre.ui_hot.loadingpanel", {}), nullptr);
  EXPECT_EQ(runtime_.LoadedAssemblies(), std::vector<std::shared_ptr<HotModule>>{module});
  EXPECT_EQ(registrations_, 1);
}

TEST_F(InProcessRuntimeTest, RefusalsLeaveNothingLoaded) {
  // The header names the trusted key but the stranger signs, so the key is found and the signature
  // fails.
  auto foreign = EnvelopeWriter::Write(keys_.Header("assembly", "HotFix_Vostre"), Bytes("sample"), keys_.stranger);
  // The first three fail in the envelope checks, the fourth when the payload is looked up, and the
  // last two while registering.
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
      {Envelope("sample", 1), "VersionTooOld: version 1 is below the minimum 2"},
      {foreign, "BadSignature: signature does not verify with key \"" + keys_.key.PublicKey().KeyId() + "\""},
      {Envelope("sample", 2, "Other"), "WrongName: envelope for \"Other\", not \"HotFix_Vostre\""},
      {Envelope("nothing"), "UnknownModule: no in-process module \"nothing\""},
      {Envelope("refuses"), "RegistrationFailed: module \"HotFix_Vostre\" refused to register"},
      {Envelope("raises"), "RegistrationFailed: module \"HotFix_Vostre\" failed to register: module HotFix_Vostre registers A twice"},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(Refusal(bytes), expected);
  EXPECT_TRUE(runtime_.LoadedAssemblies().empty());
  // Three of the refused envelopes carry the payload "sample", yet its function did not run:
  // verification comes before registration.
  EXPECT_EQ(registrations_, 0);
  // Earlier refusals do not block the name; a good envelope still loads afterwards.
  EXPECT_EQ(Refusal(Envelope("sample")), "loaded");
}

class AotImageTest : public InProcessRuntimeTest {
 protected:
  // A null key means the trusted one. The abi argument changes only the header; the payload
  // carries its own copy, made by Payload.
  std::vector<uint8_t> Image(const std::string& name, const std::string& payload, const Ed25519PrivateKey* key = nullptr,
                             std::string abi = std::string(HostAbi::Id())) {
    auto header = keys_.Header("aot-image", name);
    header.host_abi = std::move(abi);
    return EnvelopeWriter::Write(header, Bytes(payload), key ? *key : keys_.key);
  }
  // Repeats the name and ABI of the header, which lets a test make the two disagree.
  static std::string Payload(const std::string& name, std::string_view abi = HostAbi::Id()) {
    return R"({"assembly":")" + name + R"(","host_abi":")" + std::string(abi) + "\"}";
  }
};

TEST_F(AotImageTest, WellFormedImagesOfThisBuildAreRecordedWithTheirMode) {
  for (const auto& name : {"libc", "libvostre"}) {
    const auto result = runtime_.LoadMetadataForAOTAssembly(Image(name, Payload(name)), AotImageMode::SuperSet);
    EXPECT_EQ(result.Code(), 0) << result.reason;
    EXPECT_EQ(result.reason, "");
  }
  // Images are listed in the order they were registered, so libvostre comes second.
  const auto images = runtime_.AotImages();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].name, "libvostre");
  EXPECT_EQ(images[1].mode, AotImageMode::SuperSet);
  EXPECT_EQ(DefaultAotImageNames(),
            (std::vector<std::string>{"libvostre", "libvostre_tasks", "libstdcxx", "libstdcxx_ext", "libc"}));
}

TEST_F(AotImageTest, EachFaultHasItsOwnResultCode) {
  // As long as a real id, so it is refused for being different and not for its shape.
  const std::string other(64, 'e');
  // The two build cases show the order of checks: a foreign ABI in the header gives WrongHostAbi,
  // while a correct header over a payload with a foreign ABI gives BadPayload. The module envelope
  // is properly signed but of the wrong kind, and libm is not among the default names.
  const std::vector<std::tuple<const char*, std::vector<uint8_t>, AotImageCode>> cases = {
      {"garbage", Bytes("MZ\x90"), AotImageCode::BadEnvelope},
      {"a module", Envelope("sample"), AotImageCode::BadEnvelope},
      {"unknown name", Image("libm", Payload("libm")), AotImageCode::UnknownImage},
      {"other build", Image("libc", Payload("libc", other), nullptr, other), AotImageCode::WrongHostAbi},
      {"untrusted", Image("libc", Payload("libc"), &keys_.stranger), AotImageCode::Untrusted},
      {"payload names another image", Image("libc", Payload("libvostre")), AotImageCode::BadPayload},
      {"payload names another build", Image("libc", Payload("libc", other)), AotImageCode::BadPayload},
      {"payload not JSON", Image("libc", "{"), AotImageCode::BadPayload},
  };
  for (const auto& [what, bytes, code] : cases) {
    const auto result = runtime_.LoadMetadataForAOTAssembly(bytes, AotImageMode::SuperSet);
    EXPECT_EQ(result.code, code) << what << ": " << result.reason;
    EXPECT_FALSE(result.reason.empty()) << what;
  }
  EXPECT_TRUE(runtime_.AotImages().empty());
  // The failed attempts with libc above did not reserve its name: a good image still registers,
  // and only the repeat is refused.
  ASSERT_TRUE(runtime_.LoadMetadataForAOTAssembly(Image("libc", Payload("libc")), AotImageMode::SuperSet).Ok());
  const auto again = runtime_.LoadMetadataForAOTAssembly(Image("libc", Payload("libc")), AotImageMode::SuperSet);
  EXPECT_EQ(again.code, AotImageCode::AlreadyRegistered);
  EXPECT_EQ(again.reason, "image \"libc\" is registered already");
}

}  // namespace
}  // namespace runtime::hotrt
