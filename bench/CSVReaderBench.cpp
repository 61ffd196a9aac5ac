// CSV parsing of a 5 MB table against reading the same bytes line by line with std::getline.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "bench/RatioMain.h"
#include "framework/tool/CSVReader.h"

namespace {

// A localisation-like table: text keys, quoted texts with commas, integers, floats and escapes.
const std::string& Table() {
  // Built on the first call and shared afterwards; both benchmarks call Table() before their
  // loops, so generating it is not timed.
  static const std::string table = [] {
    constexpr std::size_t kSize = 5 * 1024 * 1024;
    std::string text = "KEY,VALUE,COUNT,RATE\r\n";
    for (int i = 0; text.size() < kSize; ++i) {
      // The doubled backslash writes a backslash and an n, not a line break, so each record stays
      // on one line for getline. Row 0 ends in 0,0.25. The size is tested only between rows, so
      // the table slightly exceeds 5 MiB and its last row is complete.
      text += "key_" + std::to_string(i) + ",\"A line of text, with a comma\\nand a break " + std::to_string(i) +
              "\"," + std::to_string(i % 1000) + "," + std::to_string(i % 97) + ".25\r\n";
    }
    return text;
  }();
  return table;
}

void BM_CSVRead(benchmark::State& state) {
  const std::string& table = Table();
  for (auto _ : state) {
    // The parsed object dies at the end of each iteration, so its destruction is timed too.
    CSVObject parsed = CSVReader::Read(table);
    benchmark::DoNotOptimize(parsed.Rows().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.size()));
}

void BM_GetlineLines(benchmark::State& state) {
  const std::string& table = Table();
  for (auto _ : state) {
    // The stream copies the table, and that copy is part of the baseline's time.
    std::istringstream in(table);
    std::string line;
    std::size_t characters = 0;
    while (std::getline(in, line)) characters += line.size();
    benchmark::DoNotOptimize(characters);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.size()));
}

BENCHMARK(BM_CSVRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vostre::bench::RunWithRatios(argc, argv, {{"BM_CSVRead", "BM_GetlineLines"}});
}
