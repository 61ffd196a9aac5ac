// Verifying and loading a 5 MB hot-update module from its signed envelope (Ed25519 over the whole
// envelope, ELF checks, sealed memory file, read-back comparison, dlopen, registration) against a
// plain dlopen of the same shared object from a file. Each iteration loads a fresh copy, as
// modules are never closed; the baseline copies the file to a new name for the same reason.

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/RatioMain.h"
#include "tools/content/writers/Ed25519PrivateKey.h"
#include "tools/content/writers/EnvelopeWriter.h"
#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/NativeHotRuntime.h"

namespace {

using namespace runtime::hotrt;

struct Fixture {
  std::vector<uint8_t> library;
  std::vector<uint8_t> envelope;
  Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
  std::string folder;
};

Fixture& TheFixture() {
  static Fixture fixture = [] {
    Fixture f;
    std::ifstream in(VOSTRE_HOTRT_BENCH_MODULE, std::ios::binary);
    f.library.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const EnvelopeHeader header{"assembly", "HotFix_Vostre", std::string(HostAbi::Id()), 1, f.key.PublicKey().KeyId()};
    f.envelope = EnvelopeWriter::Write(header, f.library, f.key);
    std::string pattern = (std::filesystem::temp_directory_path() / "vostre-hotbench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    f.folder = pattern;
    return f;
  }();
  return fixture;
}

void VerifyAndLoadEnvelope(benchmark::State& state) {
  Fixture& f = TheFixture();
  TrustSettings trust;
  trust.trustedKeys.emplace(f.key.PublicKey().KeyId(), f.key.PublicKey());
  for (auto _ : state) {
    NativeHotRuntime runtime(EnvelopeVerifier(trust, std::string(HostAbi::Id())), DefaultAotImageNames());
    benchmark::DoNotOptimize(runtime.LoadAssembly(f.envelope, "HotFix_Vostre"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.envelope.size()));
}

// The signature check alone, to show where the time goes.
void VerifyEnvelopeOnly(benchmark::State& state) {
  Fixture& f = TheFixture();
  TrustSettings trust;
  trust.trustedKeys.emplace(f.key.PublicKey().KeyId(), f.key.PublicKey());
  const EnvelopeVerifier verifier(trust, std::string(HostAbi::Id()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(verifier.Verify(f.envelope, {"assembly", {"HotFix_Vostre"}, std::nullopt}));
  }
}

void DlopenFromFile(benchmark::State& state) {
  Fixture& f = TheFixture();
  static int copy = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = f.folder + "/copy" + std::to_string(copy++) + ".so";
    std::filesystem::copy_file(VOSTRE_HOTRT_BENCH_MODULE, path);
    state.ResumeTiming();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle || !::dlsym(handle, "vostre_hot_register")) std::abort();
    benchmark::DoNotOptimize(handle);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.library.size()));
}

BENCHMARK(VerifyAndLoadEnvelope)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(VerifyEnvelopeOnly)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(DlopenFromFile)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = vostre::bench::RunWithRatios(argc, argv, {{"VerifyAndLoadEnvelope/iterations:40", "DlopenFromFile/iterations:40"}});
  std::error_code ignored;
  std::filesystem::remove_all(TheFixture().folder, ignored);
  return result;
}
