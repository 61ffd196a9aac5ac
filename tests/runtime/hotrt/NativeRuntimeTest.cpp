/*
 * Feeds signed envelopes to NativeHotRuntime, and raw ELF bytes to ElfCheck, and pins down what
 * loads and which refusal is reported for the rest. The fixture wraps a real shared object with
 * throw-away keys, and the tests then spoil one aspect of the envelope or payload at a time. The
 * shared object sets an environment variable as soon as its static initialisers run, so the
 * environment shows whether module code was executed. That variable stays set for the life of the
 * process and SetUp insists on finding it unset, so a fixture test that loads the module must not
 * share its process with a later one.
 */
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/hotrt/ElfCheck.h"
#include "runtime/hotrt/HotModuleError.h"
#include "runtime/hotrt/NativeHotRuntime.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/runtime/hotrt/EnvelopeBytes.h"
#include "tests/runtime/hotrt/RuntimeKeys.h"

namespace runtime::hotrt {
namespace {

using vostre::test::RuntimeKeys;

// Must equal the name the test module passes to setenv; with a different spelling the checks that
// no code ran would pass whatever happened.
constexpr const char* kMarker = "VOSTRE_HOTRT_TEST_MODULE_RAN";

class NativeRuntimeTest : public ::testing::Test {
 protected:
  // Declared before runtime_, because members are initialised in declaration order and runtime_
  // asks keys_ for its verifier.
  RuntimeKeys keys_;
  std::vector<uint8_t> library_ = vostre::test::TempFolder::ReadBytes(VOSTRE_HOTRT_TEST_MODULE);
  NativeHotRuntime runtime_{keys_.Verifier(), DefaultAotImageNames()};

  void SetUp() override {
    // An empty or stunted file would let the header edits in the tests write past the end of the
    // buffer.
    ASSERT_GT(library_.size(), 1000u);
    ASSERT_EQ(std::getenv(kMarker), nullptr);
  }
  // Returns the refusal, or nullopt when the module loaded, in which case it stays in runtime_.
  // The expected name is fixed, so an envelope made out to another name is refused for that; other
  // exception types pass through and fail the test.
  std::optional<HotRefusal> RefusalOf(std::span<const uint8_t> bytes) {
    try {
      runtime_.LoadAssembly(bytes, "HotFix_Vostre");
      return std::nullopt;
    } catch (const HotModuleError& error) {
      return error.Refusal();
    }
  }
};

TEST_F(NativeRuntimeTest, AVerifiedModuleIsLoadedFromMemoryAndRegistersItsClasses) {
  const auto module = runtime_.LoadAssembly(keys_.Module("HotFix_Vostre", library_), "HotFix_Vostre");
  EXPECT_STREQ(std::getenv(kMarker), "1");
  ASSERT_EQ(runtime_.LoadedAssemblies().size(), 1u);
  EXPECT_EQ(runtime_.LoadedAssemblies()[0], module);
  const HotType* type = module->GetType("HotFix_Vostre.Test.Probe");
  ASSERT_NE(type, nullptr);
  // Answer gives 42 only if the module's static initialiser has set its flag, and 0 otherwise. It
  // needs an instance, while the static NowTimeStamp is invoked with a null one.
  EXPECT_EQ(std::get<int64_t>(type->GetMethod("Answer")->Invoke(type->CreateInstance({}), {})), 42);
  EXPECT_EQ(std::get<int64_t>(type->GetMethod("NowTimeStamp")->Invoke(nullptr, {})), 1700000000);
  // A perfectly valid envelope is still refused when it arrives a second time under the same name.
  EXPECT_EQ(RefusalOf(keys_.Module("HotFix_Vostre", library_)), HotRefusal::AlreadyLoaded);
}

TEST_F(NativeRuntimeTest, EveryRefusedModuleIsRefusedBeforeAnyOfItsCodeRuns) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    HotRefusal expected;
  };
  auto header = keys_.Header("assembly", "HotFix_Vostre");
  // Changes a copy of the header, so one case cannot leak into the next, and signs after the
  // change. The signature therefore covers the altered field, and the refusal comes from the field
  // itself rather than from a mismatch.
  auto withHeader = [&](auto change, const Ed25519PrivateKey& key, std::span<const uint8_t> payload) {
    auto h = header;
    change(h);
    return EnvelopeWriter::Write(h, payload, key);
  };
  auto tampered = keys_.Module("HotFix_Vostre", library_);
  // Counts back over the 64-byte Ed25519 signature and half the payload, so the flipped bit lands
  // in the middle of the library. With a 16000-byte library that is 8064 bytes before the end.
  tampered[tampered.size() - 64 - library_.size() / 2] ^= 0x20;
  auto truncated = keys_.Module("HotFix_Vostre", library_);
  // One missing byte must be reported as a length problem, not as a bad signature.
  truncated.resize(truncated.size() - 1);
  // The two ELF edits are made before signing, so these envelopes verify and only the ELF check
  // can object.
  auto foreignMachine = library_;
  // Picks a machine the host is not: x86-64 on an AArch64 host, AArch64 on every other.
  const uint16_t machine = EM_AARCH64 == ElfCheck::HostMachine() ? EM_X86_64 : EM_AARCH64;
  std::memcpy(foreignMachine.data() + offsetof(Elf64_Ehdr, e_machine), &machine, sizeof(machine));
  auto executable = library_;
  const uint16_t type = ET_EXEC;
  std::memcpy(executable.data() + offsetof(Elf64_Ehdr, e_type), &type, sizeof(type));

  std::vector<Case> cases;
  // The header still names the trusted key although the stranger signed, so the key is found and
  // the signature fails. In the next case the header names the stranger's own id, and the lookup
  // already fails.
  cases.push_back({"bad signature", withHeader([](auto&) {}, keys_.stranger, library_), HotRefusal::BadSignature});
  cases.push_back({"other key", withHeader([&](auto& h) { h.key_id = keys_.stranger.PublicKey().KeyId(); }, keys_.stranger, library_),
                   HotRefusal::UnknownKey});
  cases.push_back({"wrong name", keys_.Module("HotFix_Other", library_), HotRefusal::WrongName});
  cases.push_back({"wrong host ABI", withHeader([](auto& h) { h.host_abi = std::string(64, '0'); }, keys_.key, library_),
                   HotRefusal::WrongHostAbi});
  cases.push_back({"tampered payload", tampered, HotRefusal::BadSignature});
  cases.push_back({"truncated envelope", truncated, HotRefusal::Truncated});
  cases.push_back({"not ELF", keys_.Module("HotFix_Vostre", vostre::test::Bytes("#!/bin/sh\n")), HotRefusal::BadElf});
  cases.push_back({"other machine", keys_.Module("HotFix_Vostre", foreignMachine), HotRefusal::BadElf});
  cases.push_back({"executable", keys_.Module("HotFix_Vostre", executable), HotRefusal::BadElf});
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(c.bytes), c.expected) << c.what;
    // Checked after every case so the message names the first culprit; once set, the variable
    // stays set for the cases that follow.
    EXPECT_EQ(std::getenv(kMarker), nullptr) << c.what << ": module code ran";
  }
  EXPECT_TRUE(runtime_.LoadedAssemblies().empty());
}

TEST_F(NativeRuntimeTest, AModuleWithoutTheEntryOrRefusingTheHostIsNotKept) {
  const auto noEntry = vostre::test::TempFolder::ReadBytes(VOSTRE_HOTRT_NO_ENTRY_MODULE);
  try {
    runtime_.LoadAssembly(keys_.Module("HotFix_Vostre", noEntry), "HotFix_Vostre");
    ADD_FAILURE() << "loaded";
  } catch (const HotModuleError& error) {
    EXPECT_EQ(error.Refusal(), HotRefusal::NoEntryPoint);
    EXPECT_STREQ(error.what(), "module \"HotFix_Vostre\" has no vostre_hot_register");
  }
  // A host whose ABI id differs from the one compiled into the module: the module says no.
  const std::string otherAbi(64, 'a');
  // Built by hand because RuntimeKeys takes the real host id for both verifier and header. Here
  // both carry the other id, so the envelope passes and the module's own comparison is what fails.
  TrustSettings trust;
  trust.trustedKeys.emplace(keys_.key.PublicKey().KeyId(), keys_.key.PublicKey());
  NativeHotRuntime otherHost(EnvelopeVerifier(trust, otherAbi), DefaultAotImageNames());
  auto header = keys_.Header("assembly", "HotFix_Vostre");
  header.host_abi = otherAbi;
  try {
    // The library is really opened this time, so its initialisers run and the marker is no use as
    // a check; what counts is that neither runtime lists a module afterwards.
    otherHost.LoadAssembly(EnvelopeWriter::Write(header, library_, keys_.key), "HotFix_Vostre");
    ADD_FAILURE() << "loaded";
  } catch (const HotModuleError& error) {
    EXPECT_EQ(error.Refusal(), HotRefusal::RegistrationFailed);
  }
  EXPECT_TRUE(runtime_.LoadedAssemblies().empty());
  EXPECT_TRUE(otherHost.LoadedAssemblies().empty());
}

// The count includes the descriptor the directory iterator itself holds open. That surplus is the
// same on each call, so only differences between two counts mean anything.
size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// The payload is written to its memory file while the signature is checked; a module refused by a
// later check must leave no file behind, and a loaded one keeps exactly its own.
TEST_F(NativeRuntimeTest, ARefusedModuleLeavesNoMemoryFileBehindAndALoadedOneKeepsItsOwn) {
  // Requires at least version 5, while the headers from RuntimeKeys carry version 1.
  NativeHotRuntime strict{keys_.Verifier(5), DefaultAotImageNames()};
  struct Case {
    const char* what;
    NativeHotRuntime* runtime;
    std::vector<uint8_t> bytes;
    HotRefusal expected;
  };
  const Case cases[] = {
      {"bad signature", &runtime_, EnvelopeWriter::Write(keys_.Header("assembly", "HotFix_Vostre"), library_, keys_.stranger),
       HotRefusal::BadSignature},
      {"not ELF", &runtime_, keys_.Module("HotFix_Vostre", vostre::test::Bytes("#!/bin/sh\n")), HotRefusal::BadElf},
      {"too old", &strict, keys_.Module("HotFix_Vostre", library_), HotRefusal::VersionTooOld},
  };
  // Taken once both runtimes and all envelopes exist, so nothing opened while building them can
  // pass for a leak.
  const size_t before = OpenDescriptors();
  for (const Case& c : cases) {
    try {
      c.runtime->LoadAssembly(c.bytes, "HotFix_Vostre");
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const HotModuleError& error) {
      EXPECT_EQ(error.Refusal(), c.expected) << c.what << ": " << error.what();
    }
    EXPECT_EQ(OpenDescriptors(), before) << c.what;
  }
  EXPECT_EQ(std::getenv(kMarker), nullptr);
  runtime_.LoadAssembly(keys_.Module("HotFix_Vostre", library_), "HotFix_Vostre");
  // Exactly one more than before: with 4 descriptors at the start, 5 now. Two would mean a
  // leftover, none that the loaded module's file was closed.
  EXPECT_EQ(OpenDescriptors(), before + 1);
}

// With no file allowed to grow, no memory file can be filled; what the checks refuse is still
// refused for that reason, and only a module that passed them all fails to load.
TEST_F(NativeRuntimeTest, WithoutAMemoryFileTheChecksStillSpeakFirst) {
  const std::vector<std::pair<std::vector<uint8_t>, HotRefusal>> cases = {
      {EnvelopeWriter::Write(keys_.Header("assembly", "HotFix_Vostre"), library_, keys_.stranger), HotRefusal::BadSignature},
      {keys_.Module("HotFix_Vostre", vostre::test::Bytes("#!/bin/sh\n")), HotRefusal::BadElf},
      {keys_.Module("HotFix_Vostre", library_), HotRefusal::LoadFailed},
  };
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit none = saved;
  // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise the soft
  // one again afterwards.
  none.rlim_cur = 0;
  // SIGXFSZ ends the process by default, so it has to be ignored before the limit falls and may be
  // restored only after the limit is back.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  // Results are collected and judged later, because a failure message written to a regular file
  // would hit the same limit.
  std::vector<std::pair<HotRefusal, std::string>> seen;
  for (const auto& c : cases) {
    try {
      runtime_.LoadAssembly(c.first, "HotFix_Vostre");
      // The third case expects LoadFailed too, so there an unexpected load shows only in the text,
      // which the comparison with seen.back() catches.
      seen.emplace_back(HotRefusal::LoadFailed, "loaded");
    } catch (const HotModuleError& error) {
      seen.emplace_back(error.Refusal(), error.what());
    }
  }
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previousHandler);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i].first, cases[i].second) << seen[i].second;
  EXPECT_EQ(seen.back().second, "cannot load the module: write: File too large");
  EXPECT_EQ(std::getenv(kMarker), nullptr);
  EXPECT_TRUE(runtime_.LoadedAssemblies().empty());
}

TEST(ElfCheckTest, HeaderTablesMustLieInsideThePayload) {
  std::vector<uint8_t> library = vostre::test::TempFolder::ReadBytes(VOSTRE_HOTRT_TEST_MODULE);
  EXPECT_NO_THROW(ElfCheck::Check(library));
  // Returns the message instead of the refusal code, since the text tells which bound was
  // violated.
  auto refused = [](std::vector<uint8_t> bytes) {
    try {
      ElfCheck::Check(bytes);
      return std::string("accepted");
    } catch (const HotModuleError& error) {
      return std::string(error.what());
    }
  };
  Elf64_Ehdr header{};
  std::memcpy(&header, library.data(), sizeof(header));
  auto patched = [&](auto change) {
    Elf64_Ehdr h = header;
    change(h);
    auto bytes = library;
    std::memcpy(bytes.data(), &h, sizeof(h));
    return bytes;
  };
  // 40 bytes are fewer than the 64 of an ELF64 header.
  EXPECT_EQ(refused(std::vector<uint8_t>(library.begin(), library.begin() + 40)), "module is not loadable here: too short for an ELF header");
  EXPECT_EQ(refused(patched([](Elf64_Ehdr& h) { h.e_ident[EI_CLASS] = ELFCLASS32; })), "module is not loadable here: not a 64-bit object");
  // An offset this close to the maximum wraps when a size is added: UINT64_MAX - 8 plus one
  // 56-byte entry gives 47, which would look in bounds to a plain sum.
  EXPECT_EQ(refused(patched([](Elf64_Ehdr& h) { h.e_phoff = UINT64_MAX - 8; })), "module is not loadable here: program headers out of bounds");
  // 65535 entries of 64 bytes need 4194240 bytes, more than follow the table's offset.
  EXPECT_EQ(refused(patched([](Elf64_Ehdr& h) { h.e_shnum = 0xFFFF; })), "module is not loadable here: section headers out of bounds");
  // Cuts the file 64 bytes into the program header table, enough for one 56-byte entry and 8 bytes
  // of the next. The offset itself is still inside the file, so the table's end has to be checked
  // as well.
  EXPECT_EQ(refused(std::vector<uint8_t>(library.begin(), library.begin() + static_cast<long>(header.e_phoff) + 64)),
            "module is not loadable here: program headers out of bounds");
}

}  // namespace
}  // namespace runtime::hotrt
