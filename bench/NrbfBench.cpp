// Reading the bundle tables. The gauge: a catalogue and an MD5 table of 1,000, 10,000 and 100,000
// entries read from their object streams in memory, against nlohmann-json parsing the same records
// from their JSON text in memory and copying them into the same record types. Besides, the
// platform's 300-entry catalogue and a 100,000-entry one read from a file, against reading the
// file's bytes alone; that file lives in a scratch folder removed when the program ends.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/RatioMain.h"
#include "support/lang/ByteView.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"

namespace {

using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;
using assets::tables::TextList;
using Json = nlohmann::json;

// Generates tables of records, turns each into an object stream and a JSON text, and times how
// long either form takes to become records again. The forms are built on first use, checked
// against the records they came from and kept per size, so the timed loops cover reading alone. A
// second group reads catalogue files from disk with and without parsing them. These sizes drive
// both the registered benchmarks and the names that Ratios pairs up, so a size added here reaches
// both.
constexpr int64_t kSizes[] = {1000, 10000, 100000};

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path LargeFixture() {
  // Two parents up from this source file is the folder that holds bench and tests. If the compiler
  // was given a relative path, the result depends on the working directory of the run.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/nrbf/catalogue-large.bytes";
}

// A catalogue as a content build makes it: a few shared dependency names, distinct paths.
AssetBundleConfig MakeCatalogue(std::size_t entries) {
  AssetBundleConfig config;
  config.ABList.emplace();
  for (uint32_t i = 0; i < entries; ++i) {
    std::string n = std::to_string(i);
    // The product wraps modulo 2^32, and as the multiplier is odd, different i give different Crc
    // values: 1 gives 2654435761 and 2 gives 1013904226. Bundle names repeat every 97 entries and
    // the second dependency every 5, so entry 100 is in battle_3 and depends on fx_0.
    config.ABList->push_back(ABBase{"Assets/Prefabs/Battle/Enemy_" + n + ".prefab", i * 2654435761u,
                                    "battle_" + std::to_string(i % 97), "Enemy_" + n,
                                    TextList{"battle_common", "fx_" + std::to_string(i % 5)}});
  }
  return config;
}

ABMD5 MakeMd5Table(std::size_t entries) {
  ABMD5 table{"1.0.7", std::vector<ABMD5Base>{}};
  for (uint32_t i = 0; i < entries; ++i) {
    char digest[33];
    // Four words of eight hex digits fill 32 characters, and the 33rd is the terminator. Entry 0
    // gives 00000000, 5bd1e995, 00000000 and ffffffff in a row. The sizes are whole numbers well
    // below 2^24, so a float holds them exactly and they compare equal after the trip through
    // JSON.
    std::snprintf(digest, sizeof digest, "%08x%08x%08x%08x", i * 2654435761u, i ^ 0x5bd1e995u, i * 40503u, ~i);
    table.ABMD5List->push_back(ABMD5Base{"battle/enemy_" + std::to_string(i), digest, 1024.0f + static_cast<float>(i)});
  }
  return table;
}

// The JSON form of the records, as `vostre-content inspect` and the golden files give them.
Json TextJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Needs ABList and each entry's ABDependences to be set, as MakeCatalogue leaves them; both are
// dereferenced without a test.
std::string CatalogueJson(const AssetBundleConfig& config) {
  // An explicit array, because a default Json is null and a catalogue without entries would then
  // read back as an absent list.
  Json list = Json::array();
  for (const ABBase& entry : *config.ABList) {
    Json dependencies = Json::array();
    for (const auto& name : *entry.ABDependences) dependencies.push_back(TextJson(name));
    list.push_back(Json{{"Path", TextJson(entry.Path)},
                        {"Crc", entry.Crc},
                        {"ABName", TextJson(entry.ABName)},
                        {"AssetName", TextJson(entry.AssetName)},
                        {"ABDependences", std::move(dependencies)}});
  }
  return Json{{"ABList", std::move(list)}}.dump();
}

std::string Md5Json(const ABMD5& table) {
  Json list = Json::array();
  for (const ABMD5Base& entry : *table.ABMD5List) {
    list.push_back(Json{{"Name", TextJson(entry.Name)}, {"Md5", TextJson(entry.Md5)}, {"Size", entry.Size}});
  }
  return Json{{"Version", TextJson(table.Version)}, {"ABMD5List", std::move(list)}}.dump();
}

// The baseline: the usual way to read records with nlohmann-json, a document first, then its members.
std::optional<std::string> TextOf(const Json& text) {
  // Undoes TextJson: null becomes an absent text, which stays distinct from an empty one.
  if (text.is_null()) return std::nullopt;
  return text.get<std::string>();
}

// The parsed document is a local, so building it and tearing it down both fall within the time of
// a call. A missing member makes at() throw, while a null list leaves ABList unset.
AssetBundleConfig CatalogueFromJson(const std::string& text) {
  const Json json = Json::parse(text);
  AssetBundleConfig config;
  const Json& list = json.at("ABList");
  if (list.is_null()) return config;
  config.ABList.emplace();
  config.ABList->reserve(list.size());
  for (const Json& entry : list) {
    // The initialisers follow the member order of ABBase. The dependencies start unset and are
    // filled below only if the JSON has a list, which keeps null apart from an empty list.
    ABBase record{TextOf(entry.at("Path")), entry.at("Crc").get<uint32_t>(), TextOf(entry.at("ABName")),
                  TextOf(entry.at("AssetName")), std::nullopt};
    const Json& dependencies = entry.at("ABDependences");
    if (!dependencies.is_null()) {
      record.ABDependences.emplace();
      record.ABDependences->reserve(dependencies.size());
      for (const Json& name : dependencies) record.ABDependences->push_back(TextOf(name));
    }
    config.ABList->push_back(std::move(record));
  }
  return config;
}

ABMD5 Md5FromJson(const std::string& text) {
  const Json json = Json::parse(text);
  ABMD5 table;
  table.Version = TextOf(json.at("Version"));
  const Json& list = json.at("ABMD5List");
  if (list.is_null()) return table;
  table.ABMD5List.emplace();
  table.ABMD5List->reserve(list.size());
  for (const Json& entry : list) {
    // The parser holds the number as a double; get<float> narrows it to the type of the record.
    table.ABMD5List->push_back(
        ABMD5Base{TextOf(entry.at("Name")), TextOf(entry.at("Md5")), entry.at("Size").get<float>()});
  }
  return table;
}

// Both forms of each table, made once per size.
struct Forms {
  std::vector<uint8_t> stream;
  std::string json;
};

// The table's two forms, checked to read to the records they were made from.
template <class Table>
Forms MakeForms(const Table& table, std::vector<uint8_t> (*write)(const Table&), std::string (*json)(const Table&),
                std::optional<Table> (*read)(std::span<const uint8_t>), Table (*fromJson)(const std::string&)) {
  Forms forms{write(table), json(table)};
  // The stream reader returns an optional, and an empty one is unequal to any table, so a failed
  // read ends the program here just as a wrong record does.
  if (read(forms.stream) != table || fromJson(forms.json) != table) {
    std::fprintf(stderr, "the two forms of a table do not read to the same records\n");
    std::abort();
  }
  return forms;
}

const Forms& CatalogueForms(std::size_t entries) {
  static std::map<std::size_t, Forms> made;
  // try_emplace adds an empty Forms only for a size not seen before, and fresh tells which case it
  // was. The library may call a benchmark several times while it settles the iteration count;
  // later calls find the finished forms. Map nodes do not move, so returned references stay valid
  // when other sizes are added.
  auto [found, fresh] = made.try_emplace(entries);
  if (fresh) {
    found->second = MakeForms(MakeCatalogue(entries), assets::tables::WriteAssetBundleConfig, CatalogueJson,
                              assets::tables::ReadAssetBundleConfig, CatalogueFromJson);
  }
  return found->second;
}

const Forms& Md5Forms(std::size_t entries) {
  // A map of its own, so that the same size does not collide with a catalogue's entry.
  static std::map<std::size_t, Forms> made;
  auto [found, fresh] = made.try_emplace(entries);
  if (fresh) {
    found->second =
        MakeForms(MakeMd5Table(entries), assets::tables::WriteABMD5, Md5Json, assets::tables::ReadABMD5, Md5FromJson);
  }
  return found->second;
}

// Reads the table of state.range(0) entries from one of its forms on every iteration.
template <const Forms& (*MakeForms)(std::size_t), typename Read>
void TimeReading(benchmark::State& state, Read read) {
  // MakeForms is the template argument here, CatalogueForms or Md5Forms, not the function template
  // above. It is called before the loop, so building the forms is not timed.
  const Forms& forms = MakeForms(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The table is destroyed at the end of each iteration, so freeing its records counts for both
    // forms.
    auto table = read(forms);
    benchmark::DoNotOptimize(table);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CatalogueStream(benchmark::State& state) {
  TimeReading<CatalogueForms>(state,
                              [](const Forms& forms) { return assets::tables::ReadAssetBundleConfig(forms.stream); });
}
void BM_CatalogueJson(benchmark::State& state) {
  TimeReading<CatalogueForms>(state, [](const Forms& forms) { return CatalogueFromJson(forms.json); });
}
void BM_Md5Stream(benchmark::State& state) {
  TimeReading<Md5Forms>(state, [](const Forms& forms) { return assets::tables::ReadABMD5(forms.stream); });
}
void BM_Md5Json(benchmark::State& state) {
  TimeReading<Md5Forms>(state, [](const Forms& forms) { return Md5FromJson(forms.json); });
}

void Sizes(benchmark::internal::Benchmark* bench) {
  // Each Arg adds its value to the benchmark's name, as in BM_CatalogueStream/1000, which Ratios
  // has to spell the same way.
  for (int64_t entries : kSizes) bench->Arg(entries);
  bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_CatalogueStream)->Apply(Sizes);
BENCHMARK(BM_CatalogueJson)->Apply(Sizes);
BENCHMARK(BM_Md5Stream)->Apply(Sizes);
BENCHMARK(BM_Md5Json)->Apply(Sizes);

const std::filesystem::path& HundredThousandEntries() {
  static const std::filesystem::path path = [] {
    const std::vector<uint8_t>& bytes = CatalogueForms(100000).stream;
    // Static, so the folder outlives this lambda and the file is still there for later benchmarks.
    static const vostre::bench::BenchFolder folder{"nrbf"};
    const std::filesystem::path file = folder.File("catalogue-100k.bytes");
    std::ofstream(file, std::ios::binary)
        .write(support::lang::AsText(bytes).data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }();
  return path;
}

// With parse false this times the file read alone; with parse true the same read plus the parsing.
// The ratio of the two therefore shows what parsing adds, with 1 meaning nothing. The path is
// resolved by the caller, so writing the large file stays outside the loop.
void ReadCatalogueFile(benchmark::State& state, const std::filesystem::path& path, bool parse) {
  std::size_t bytes = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    std::vector<uint8_t> data = ReadFile(path);
    bytes += data.size();
    if (parse) {
      auto config = assets::tables::ReadAssetBundleConfig(data);
      // Needs a file that reads as a catalogue with its list set. The count is summed over the
      // iterations: ten passes over 100,000 entries give 1,000,000 items.
      entries += config->ABList->size();
      benchmark::DoNotOptimize(config);
    }
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  if (parse) state.SetItemsProcessed(static_cast<int64_t>(entries));
}

void BM_CatalogueLarge_FileBytes(benchmark::State& state) { ReadCatalogueFile(state, LargeFixture(), false); }
void BM_CatalogueLarge_Read(benchmark::State& state) { ReadCatalogueFile(state, LargeFixture(), true); }
void BM_Catalogue100k_FileBytes(benchmark::State& state) { ReadCatalogueFile(state, HundredThousandEntries(), false); }
void BM_Catalogue100k_Read(benchmark::State& state) { ReadCatalogueFile(state, HundredThousandEntries(), true); }

BENCHMARK(BM_CatalogueLarge_FileBytes);
BENCHMARK(BM_CatalogueLarge_Read);
BENCHMARK(BM_Catalogue100k_FileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Catalogue100k_Read)->Unit(benchmark::kMillisecond);

std::vector<std::pair<std::string, std::string>> Ratios() {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const char* table : {"BM_Catalogue", "BM_Md5"}) {
    for (int64_t entries : kSizes) {
      char stream[64];
      char json[64];
      // Builds the registered names, for example BM_Md5Stream/10000 against BM_Md5Json/10000, with
      // the stream first as the side being measured.
      std::snprintf(stream, sizeof stream, "%sStream/%lld", table, static_cast<long long>(entries));
      std::snprintf(json, sizeof json, "%sJson/%lld", table, static_cast<long long>(entries));
      pairs.emplace_back(stream, json);
    }
  }
  // These benchmarks take no Arg, so their names carry no size suffix.
  pairs.emplace_back("BM_CatalogueLarge_Read", "BM_CatalogueLarge_FileBytes");
  pairs.emplace_back("BM_Catalogue100k_Read", "BM_Catalogue100k_FileBytes");
  return pairs;
}

}  // namespace

int main(int argc, char** argv) { return vostre::bench::RunWithRatios(argc, argv, Ratios()); }
