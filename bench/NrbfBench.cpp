// Reading bundle catalogues: the platform's 300-entry stream, and a 100,000-entry one written by our
// writer, read from a file and mapped to records, against reading the same file's bytes alone. The
// 100,000-entry file lives in a scratch folder removed when the program ends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "support/lang/ByteView.h"
#include "assets/tables/AssetBundleConfig.h"

namespace {

using assets::tables::ABBase;
using assets::tables::AssetBundleConfig;
using assets::tables::TextList;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path LargeFixture() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/nrbf/catalogue-large.bytes";
}

// A catalogue as a content build makes it: a few shared dependency names, distinct paths.
const std::filesystem::path& HundredThousandEntries() {
  static const std::filesystem::path path = [] {
    AssetBundleConfig config;
    config.ABList.emplace();
    for (uint32_t i = 0; i < 100000; ++i) {
      std::string n = std::to_string(i);
      config.ABList->push_back(ABBase{"Assets/Prefabs/Battle/Enemy_" + n + ".prefab", i * 2654435761u,
                                      "battle_" + std::to_string(i % 97), "Enemy_" + n,
                                      TextList{"battle_common", "fx_" + std::to_string(i % 5)}});
    }
    auto bytes = assets::tables::WriteAssetBundleConfig(config);
    static const vostre::bench::BenchFolder folder{"nrbf"};
    const std::filesystem::path file = folder.File("catalogue-100k.bytes");
    std::ofstream(file, std::ios::binary)
        .write(support::lang::AsText(bytes).data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }();
  return path;
}

void ReadCatalogue(benchmark::State& state, const std::filesystem::path& path, bool parse) {
  std::size_t bytes = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    std::vector<uint8_t> data = ReadFile(path);
    bytes += data.size();
    if (parse) {
      auto config = assets::tables::ReadAssetBundleConfig(data);
      entries += config->ABList->size();
      benchmark::DoNotOptimize(config);
    }
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  if (parse) state.SetItemsProcessed(static_cast<int64_t>(entries));
}

void BM_CatalogueLarge_FileBytes(benchmark::State& state) { ReadCatalogue(state, LargeFixture(), false); }
void BM_CatalogueLarge_Read(benchmark::State& state) { ReadCatalogue(state, LargeFixture(), true); }
void BM_Catalogue100k_FileBytes(benchmark::State& state) { ReadCatalogue(state, HundredThousandEntries(), false); }
void BM_Catalogue100k_Read(benchmark::State& state) { ReadCatalogue(state, HundredThousandEntries(), true); }

BENCHMARK(BM_CatalogueLarge_FileBytes);
BENCHMARK(BM_CatalogueLarge_Read);
BENCHMARK(BM_Catalogue100k_FileBytes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Catalogue100k_Read)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv,
                                      {{"BM_CatalogueLarge_Read", "BM_CatalogueLarge_FileBytes"},
                                       {"BM_Catalogue100k_Read/min_time:2.000", "BM_Catalogue100k_FileBytes/min_time:2.000"}});
}
