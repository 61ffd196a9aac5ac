// Verifying and loading a signed 5 MB module from memory (envelope checks, Ed25519, sealed memory
// file, read-back, dynamic loader, registration) against the dynamic loader opening the same
// shared object from a file. Each iteration loads a new copy: the loader would otherwise hand back
// the object it has open.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/RatioMain.h"
#include "support/hotrt/AotImage.h"
#include "support/hotrt/Ed25519PrivateKey.h"
#include "support/hotrt/EnvelopeWriter.h"
#include "support/hotrt/HostAbi.h"
#include "support/hotrt/NativeHotRuntime.h"

namespace {

std::vector<uint8_t> ModuleBytes() {
  std::ifstream in(VOSTRE_BALLAST_MODULE, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BM_VerifyAndLoadEnvelope(benchmark::State& state) {
  const auto key = support::hotrt::Ed25519PrivateKey::Generate();
  const std::string abi(support::hotrt::HostAbi::Id());
  const auto envelope = support::hotrt::EnvelopeWriter::Write({"assembly", "HotFix_Vostre", abi, 1, key.PublicKey().KeyId()},
                                                              ModuleBytes(), key);
  support::hotrt::TrustSettings trust;
  trust.trustedKeys.emplace(key.PublicKey().KeyId(), key.PublicKey());
  for (auto _ : state) {
    support::hotrt::NativeHotRuntime runtime(support::hotrt::EnvelopeVerifier(trust, abi), support::hotrt::DefaultAotImageNames());
    benchmark::DoNotOptimize(runtime.LoadAssembly(envelope, "HotFix_Vostre"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * envelope.size()));
}

// The checks alone, to show how the time divides.
void BM_VerifyEnvelopeOnly(benchmark::State& state) {
  const auto key = support::hotrt::Ed25519PrivateKey::Generate();
  const std::string abi(support::hotrt::HostAbi::Id());
  const auto envelope = support::hotrt::EnvelopeWriter::Write({"assembly", "HotFix_Vostre", abi, 1, key.PublicKey().KeyId()},
                                                              ModuleBytes(), key);
  support::hotrt::TrustSettings trust;
  trust.trustedKeys.emplace(key.PublicKey().KeyId(), key.PublicKey());
  const support::hotrt::EnvelopeVerifier verifier(trust, abi);
  for (auto _ : state) {
    benchmark::DoNotOptimize(verifier.Verify(envelope, {"assembly", {"HotFix_Vostre"}, std::nullopt}));
  }
}

void BM_DlopenFromFile(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("vostre-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int copy = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto path = folder / ("module" + std::to_string(copy++) + ".so");
    std::filesystem::copy_file(VOSTRE_BALLAST_MODULE, path);
    state.ResumeTiming();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) state.SkipWithError(::dlerror());
    benchmark::DoNotOptimize(handle);
  }
  std::filesystem::remove_all(folder);
}

// Loaded modules stay mapped, so the iterations are bounded.
BENCHMARK(BM_VerifyAndLoadEnvelope)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyEnvelopeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DlopenFromFile)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_VerifyAndLoadEnvelope/iterations:40", "BM_DlopenFromFile/iterations:40"}});
}
