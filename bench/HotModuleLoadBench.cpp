// Verifying and loading a 5 MB hot-update module from its signed envelope (Ed25519 over the whole
// envelope, ELF checks, sealed memory file, dlopen, registration) against what a loader that trusts
// a digest would do with the same shared object in a file: read it, SHA-512 it, dlopen it. Each
// iteration loads a fresh copy, as modules are never closed; the baseline copies the file to a new
// name for the same reason (outside the timing).

#include <dlfcn.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/NativeHotRuntime.h"
#include "tools/content/writers/Ed25519PrivateKey.h"
#include "tools/content/writers/EnvelopeWriter.h"

namespace {

using namespace runtime::hotrt;

constexpr size_t kBallastBytes = size_t{5} << 20;

struct Fixture {
  std::vector<uint8_t> library;
  std::vector<uint8_t> envelope;
  Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
  std::string folder;
};

TrustSettings TrustOf(const Fixture& f) {
  TrustSettings trust;
  trust.trustedKeys.emplace(f.key.PublicKey().KeyId(), f.key.PublicKey());
  return trust;
}

// The ballast must be in the module, mapped and readable: a module the optimiser shrank would
// measure nothing.
void CheckBallast(const Fixture& f) {
  if (f.library.size() < kBallastBytes) throw std::runtime_error("the bench module lost its ballast");
  NativeHotRuntime runtime(EnvelopeVerifier(TrustOf(f), std::string(HostAbi::Id())), DefaultAotImageNames());
  const auto module = runtime.LoadAssembly(f.envelope, "HotFix_Vostre");
  const HotType* type = module->GetType("HotFix_Vostre.Bench.Ballast");
  const HotMethod* byteAt = type ? type->GetMethod("ByteAt") : nullptr;
  if (!byteAt) throw std::runtime_error("the bench module has no ByteAt");
  const HotObjectPtr ballast = type->CreateInstance({});
  const HotValue first[] = {int32_t{0}};
  const HotValue last[] = {int32_t{-1}};
  if (byteAt->Invoke(ballast, first) != HotValue(int32_t{1}) || byteAt->Invoke(ballast, last) != HotValue(int32_t{0})) {
    throw std::runtime_error("the bench module's ballast reads wrong");
  }
}

Fixture& TheFixture() {
  static Fixture fixture = [] {
    Fixture f;
    f.library = vostre::bench::ReadWhole(VOSTRE_HOTRT_BENCH_MODULE);
    const EnvelopeHeader header{"assembly", "HotFix_Vostre", std::string(HostAbi::Id()), 1, f.key.PublicKey().KeyId()};
    f.envelope = EnvelopeWriter::Write(header, f.library, f.key);
    std::string pattern = (std::filesystem::temp_directory_path() / "vostre-hotbench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    f.folder = pattern;
    CheckBallast(f);
    return f;
  }();
  return fixture;
}

void VerifyAndLoadEnvelope(benchmark::State& state) {
  Fixture& f = TheFixture();
  const TrustSettings trust = TrustOf(f);
  for (auto _ : state) {
    NativeHotRuntime runtime(EnvelopeVerifier(trust, std::string(HostAbi::Id())), DefaultAotImageNames());
    benchmark::DoNotOptimize(runtime.LoadAssembly(f.envelope, "HotFix_Vostre"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.envelope.size()));
}

// The signature check alone, to show where the time goes.
void VerifyEnvelopeOnly(benchmark::State& state) {
  Fixture& f = TheFixture();
  const EnvelopeVerifier verifier(TrustOf(f), std::string(HostAbi::Id()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(verifier.Verify(f.envelope, {"assembly", {"HotFix_Vostre"}, std::nullopt}));
  }
}

void ReadDigestAndDlopen(benchmark::State& state) {
  Fixture& f = TheFixture();
  static int copy = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = f.folder + "/copy" + std::to_string(copy++) + ".so";
    std::filesystem::copy_file(VOSTRE_HOTRT_BENCH_MODULE, path);
    state.ResumeTiming();
    const std::vector<uint8_t> bytes = vostre::bench::ReadWhole(path);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha512(), nullptr) != 1) std::abort();
    benchmark::DoNotOptimize(digest);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle || !::dlsym(handle, "vostre_hot_register")) std::abort();
    benchmark::DoNotOptimize(handle);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.library.size()));
}

BENCHMARK(VerifyAndLoadEnvelope)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(VerifyEnvelopeOnly)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDigestAndDlopen)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result =
      vostre::bench::RunWithRatios(argc, argv, {{"VerifyAndLoadEnvelope/iterations:20", "ReadDigestAndDlopen/iterations:20"}});
  std::error_code ignored;
  std::filesystem::remove_all(TheFixture().folder, ignored);
  return result;
}
