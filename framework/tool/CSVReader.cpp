#include "framework/tool/CSVReader.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/MyDebuger.h"
#include "support/lang/NumberParse.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) return i;
  }
  return std::string_view::npos;
}

// The lines of content one after another, split at CR LF, LF CR, LF or CR, tried in that order at
// each position. After the last break comes one more line, possibly empty.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : content_(content) {}

  bool Next(std::string_view& line) {
    if (done_) return false;
    const std::size_t at = FindLineBreak(content_, start_);
    if (at == std::string_view::npos) {
      line = content_.substr(start_);
      done_ = true;
      return true;
    }
    line = content_.substr(start_, at - start_);
    const char c = content_[at];
    const bool pair = at + 1 < content_.size() && IsLineBreak(content_[at + 1]) && content_[at + 1] != c;
    start_ = at + (pair ? 2 : 1);
    return true;
  }

 private:
  std::string_view content_;
  std::size_t start_ = 0;
  bool done_ = false;
};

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
  std::size_t start = 0;
  for (std::size_t at = cell.find("\\n"); at != std::string_view::npos; at = cell.find("\\n", start)) {
    text.append(cell.substr(start, at - start));
    text += '\n';
    start = at + 2;
  }
  text.append(cell.substr(start));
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

CSVValue TypedText(std::string text) {
  if (const auto integer = support::lang::TryParseInt(text)) return *integer;
  if (MayBeFloat(text)) {
    if (const auto number = support::lang::TryParseFloat(text)) return *number;
  }
  return text;
}

CSVValue TypedCell(std::string_view raw) {
  const std::string_view trimmed = TrimQuotes(raw);
  if (trimmed.find("\\n") != std::string_view::npos) return TypedText(UnescapeLineBreaks(trimmed));
  if (const auto integer = support::lang::TryParseInt(trimmed)) return *integer;
  if (MayBeFloat(trimmed)) {
    if (const auto number = support::lang::TryParseFloat(trimmed)) return *number;
  }
  return std::string(trimmed);
}

// Where each column's cell goes in a row: a repeated column name shares the slot of its first
// occurrence, so its last cell wins in that place. The slots are the distinct names in the order they
// first appear, so a row with fewer cells fills a prefix of them.
struct ColumnSlots {
  std::shared_ptr<CSVRow::Columns> distinct = std::make_shared<CSVRow::Columns>();
  std::vector<std::size_t> slotOf;       // per column
  std::vector<std::size_t> slotsBefore;  // number of distinct names among the first j columns

  explicit ColumnSlots(const std::vector<std::string_view>& header) {
    slotOf.resize(header.size());
    slotsBefore.push_back(0);
    for (std::size_t j = 0; j < header.size(); ++j) {
      const auto first = std::find(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(j), header[j]);
      const auto firstIndex = static_cast<std::size_t>(first - header.begin());
      if (firstIndex == j) {
        slotOf[j] = distinct->size();
        distinct->emplace_back(header[j]);
      } else {
        slotOf[j] = slotOf[firstIndex];
      }
      slotsBefore.push_back(distinct->size());
    }
  }
};

}  // namespace

CSVObject CSVReader::Read(std::string_view content) {
  CSVObject result;
  if (FindLineBreak(content, 0) == std::string_view::npos) return result;  // fewer than two lines

  LineReader lines(content);
  std::string_view line;
  std::vector<std::string_view> cells;
  std::vector<std::size_t> commas;
  lines.Next(line);
  SplitCells(line, cells, commas);
  const ColumnSlots slots(cells);
  const std::size_t columnCount = cells.size();
  const std::shared_ptr<const CSVRow::Columns> columns = slots.distinct;

  std::vector<CSVRow> rows;
  rows.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')));
  while (lines.Next(line)) {
    SplitCells(line, cells, commas);
    if (cells.empty() || cells[0].empty()) continue;
    const std::size_t used = std::min(columnCount, cells.size());
    std::vector<CSVValue> values(slots.slotsBefore[used]);
    for (std::size_t j = 0; j < used; ++j) values[slots.slotOf[j]] = TypedCell(cells[j]);
    rows.push_back(CSVRow(columns, std::move(values)));
  }
  const std::size_t count = rows.size();
  result.SetDictionary(std::move(rows));
  MyDebuger::Log("CSVObject:" + support::lang::ToText(count));
  return result;
}
