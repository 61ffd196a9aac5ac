#include "framework/tool/CSVReader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "support/lang/NumberParse.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The lines of content, split at CR LF, LF CR, LF or CR, tried in that order at each position.
std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < content.size()) {
    const char c = content[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(content.substr(start, i - start));
    const bool pair = i + 1 < content.size() && (content[i + 1] == '\r' || content[i + 1] == '\n') &&
                      content[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(content.substr(start));
  return lines;
}

// The cells of a line: a comma splits when an even number of quotes follows it on the line, which a
// count from the right gives in one pass.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells, std::vector<std::size_t>& commas) {
  commas.clear();
  std::size_t quotes = 0;
  for (std::size_t i = line.size(); i-- > 0;) {
    if (line[i] == '"') {
      ++quotes;
    } else if (line[i] == ',' && quotes % 2 == 0) {
      commas.push_back(i);
    }
  }
  cells.clear();
  std::size_t start = 0;
  for (auto it = commas.rbegin(); it != commas.rend(); ++it) {
    cells.push_back(line.substr(start, *it - start));
    start = *it + 1;
  }
  cells.push_back(line.substr(start));
}

std::string_view TrimQuotes(std::string_view cell) {
  while (!cell.empty() && cell.front() == CSVReader::TRIM_CHARS) cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == CSVReader::TRIM_CHARS) cell.remove_suffix(1);
  return cell;
}

std::string UnescapeLineBreaks(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += cell[i];
    }
  }
  return text;
}

// A float starts, after blanks and a sign, with a digit or a point; the words "NaN" and "Infinity"
// stay text.
bool MayBeFloat(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && (IsDigit(text[i]) || text[i] == '.');
}

CSVValue TypedCell(std::string_view raw) {
  const std::string_view trimmed = TrimQuotes(raw);
  std::string text = trimmed.find("\\n") == std::string_view::npos ? std::string(trimmed) : UnescapeLineBreaks(trimmed);
  if (const auto integer = support::lang::TryParseInt(text)) return *integer;
  if (MayBeFloat(text)) {
    if (const auto number = support::lang::TryParseFloat(text)) return *number;
  }
  return text;
}

// Where each column's cell goes in a row: a repeated column name shares the slot of its first
// occurrence, so its last cell wins in that place.
struct ColumnSlots {
  std::vector<std::size_t> slotOf;       // per column
  std::vector<std::size_t> slotsBefore;  // number of distinct names among the first j columns

  explicit ColumnSlots(const std::vector<std::string>& header) {
    slotOf.resize(header.size());
    slotsBefore.push_back(0);
    std::size_t distinct = 0;
    for (std::size_t j = 0; j < header.size(); ++j) {
      const auto first = std::find(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(j), header[j]);
      const auto firstIndex = static_cast<std::size_t>(first - header.begin());
      slotOf[j] = firstIndex == j ? distinct++ : slotOf[firstIndex];
      slotsBefore.push_back(distinct);
    }
  }
};

}  // namespace

CSVObject CSVReader::Read(std::string_view content) {
  CSVObject result;
  const std::vector<std::string_view> lines = SplitLines(content);
  if (lines.size() < 2) return result;

  std::vector<std::string_view> cells;
  std::vector<std::size_t> commas;
  SplitCells(lines[0], cells, commas);
  const std::vector<std::string> header(cells.begin(), cells.end());
  const ColumnSlots slots(header);

  std::vector<CSVRow> rows;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    SplitCells(lines[l], cells, commas);
    if (cells.empty() || cells[0].empty()) continue;
    const std::size_t used = std::min(header.size(), cells.size());
    std::vector<CSVRow::Cell> rowCells(slots.slotsBefore[used]);
    for (std::size_t j = 0; j < used; ++j) {
      CSVRow::Cell& cell = rowCells[slots.slotOf[j]];
      if (cell.first.empty()) cell.first = header[j];
      cell.second = TypedCell(cells[j]);
    }
    rows.push_back(CSVRow(std::move(rowCells)));
  }
  const std::size_t count = rows.size();
  result.SetDictionary(std::move(rows));
  MyDebuger::Log("CSVObject:" + support::lang::ToText(count));
  return result;
}
