// MD5Manager.BuildFileMd5 of a 256 MB file against OpenSSL's EVP_Digest over the same bytes: once with
// the bytes already in memory (the digest alone) and once reading the file whole with read(2) first. After the
// runs a line per pair gives our time divided by the baseline's (1.00 is parity, below 1 we are faster).

#include <benchmark/benchmark.h>

#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include <fcntl.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/MD5Manager.h"

namespace {

// Times an MD5 routine over a 256 MB file of generated bytes, with a plain OpenSSL digest as the
// yardstick. main creates the file in a fresh temporary folder, checks that both ways agree on its
// digest, runs the benchmarks, prints the ratios and removes the folder. The benchmark bodies
// share one BenchFile through File(), so CreateFile has to run before them.
constexpr size_t kFileBytes = 256u << 20;

struct BenchFile {
  std::string folder;
  std::string path;
  std::string bytes;
};

BenchFile& File() {
  static BenchFile file;
  return file;
}

void CreateFile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vostre-md5bench-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern must be a writable string and
  // afterwards holds the real folder name.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  BenchFile& file = File();
  file.folder = pattern;
  file.path = pattern + "/large.bundle";
  file.bytes.resize(kFileBytes);
  uint32_t state = 0x9E3779B9u;
  for (auto& c : file.bytes) {
    // The unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same bytes on every
    // run. The top byte is taken because the low bits of such a generator repeat after short
    // periods.
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  // The temporary stream is flushed and closed at the end of this statement, so the file can be
  // read as soon as CreateFile returns.
  std::ofstream(file.path, std::ios::binary).write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
}

void RemoveFile() {
  std::error_code ignored;
  std::filesystem::remove_all(File().folder, ignored);
}

// Of a std::string or a byte vector.
template <class Bytes>
std::string DigestOf(const Bytes& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  return BrimelFrame::ABFrame::MD5Manager::FormatMD5(std::span(digest, length));
}

void BuildFileMd5(benchmark::State& state) {
  auto* md5 = BrimelFrame::ABFrame::MD5Manager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(md5->BuildFileMd5(File().path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void DigestInMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DigestOf(File().bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void ReadWholeThenDigest(benchmark::State& state) {
  // ReadWhole runs inside the timed loop, so its cost counts here, unlike in DigestInMemory.
  for (auto _ : state) benchmark::DoNotOptimize(DigestOf(vostre::bench::ReadWhole(File().path)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

BENCHMARK(BuildFileMd5)->Name("MD5Manager.BuildFileMd5/file256MB")->Unit(benchmark::kMillisecond);
BENCHMARK(DigestInMemory)->Name("EVP_Digest/memory256MB")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeThenDigest)->Name("EVP_Digest/readwhole256MB")->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Comes after the argument check, so that a bad flag returns before there is a folder to remove.
  CreateFile();
  if (BrimelFrame::ABFrame::MD5Manager::Instance()->BuildFileMd5(File().path) != DigestOf(File().bytes)) {
    std::fprintf(stderr, "BuildFileMd5 disagrees with EVP_Digest\n");
    RemoveFile();
    return 1;
  }
  vostre::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"MD5Manager.BuildFileMd5/file256MB", "EVP_Digest/memory256MB"}});
  reporter.PrintRatios({{"MD5Manager.BuildFileMd5/file256MB", "EVP_Digest/readwhole256MB"}});
  RemoveFile();
  benchmark::Shutdown();
  return 0;
}
