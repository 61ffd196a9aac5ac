/*
 * Expands composite format text in one pass from left to right. Boxed argument lists are wrapped
 * as FormatArg and passed to AppendFormatArgs, which runs AppendItems and takes back partial
 * output when anything throws. AppendItems copies literal text and parses items with a single
 * cursor i that the helpers advance by reference, then lets the chosen argument write its own
 * text.
 */
#include "support/lang/Format.h"

#include "support/lang/Exceptions.h"

namespace support::lang {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// The runtime's limits for an index and an alignment; they also bound the padding we allocate.
constexpr int kLimit = 1000000;

[[noreturn]] void Fail() { throw FormatError(kBadFormat); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves i on the first character that is not a digit. Callers check for a digit first, since an
// empty run would read as 0. The limit is tested after each digit, so value is below 1000000
// before the next multiplication and int cannot overflow.
int ParseNumber(std::string_view format, std::size_t& i) {
  int value = 0;
  while (i < format.size() && IsDigit(format[i])) {
    value = value * 10 + (format[i] - '0');
    if (value >= kLimit) Fail();
    ++i;
  }
  return value;
}

void SkipBlanks(std::string_view format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

// Width as the runtime counts it: UTF-16 units, so a Chinese character is one and an emoji two.
std::size_t TextWidth(std::string_view text) {
  std::size_t width = 0;
  for (unsigned char c : text) {
    // A UTF-8 continuation byte (10xxxxxx) adds nothing, and a lead byte from F0 up starts a
    // four-byte sequence, which takes two UTF-16 units.
    if ((c & 0xC0) != 0x80) width += (c >= 0xF0) ? 2 : 1;
  }
  return width;
}

}  // namespace

namespace {

void AppendItems(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  out.reserve(out.size() + format.size() + args.size() * 8);
  std::string itemFormat;
  std::string padded;
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    const std::size_t brace = format.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    out.append(format.substr(i, brace - i));
    i = brace;
    if (format[i] == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail();
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // An item: index, optional alignment, optional format, closing brace.
    ++i;
    if (i >= n || !IsDigit(format[i])) Fail();
    const int index = ParseNumber(format, i);
    if (static_cast<std::size_t>(index) >= args.size()) throw FormatError(kBadIndex);
    SkipBlanks(format, i);
    int width = 0;
    bool leftAlign = false;
    if (i < n && format[i] == ',') {
      ++i;
      SkipBlanks(format, i);
      if (i < n && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      if (i >= n || !IsDigit(format[i])) Fail();
      width = ParseNumber(format, i);
      SkipBlanks(format, i);
    }
    // This may end up as a view of itemFormat, so that buffer must stay unchanged until the
    // argument has been written.
    std::string_view argFormat;
    if (i < n && format[i] == ':') {
      ++i;
      const std::size_t start = i;
      bool escaped = false;
      itemFormat.clear();
      while (true) {
        if (i >= n) Fail();
        const char c = format[i];
        if (c == '{') {
          if (i + 1 < n && format[i + 1] == '{') {
            escaped = true;
            itemFormat += '{';
            i += 2;
            continue;
          }
          Fail();
        }
        if (c == '}') {
          // A doubled brace is taken as an escape before a closing brace is considered: "{0:D2}}}"
          // has the format "D2}" and ends at the third brace.
          if (i + 1 < n && format[i + 1] == '}') {
            escaped = true;
            itemFormat += '}';
            i += 2;
            continue;
          }
          break;
        }
        itemFormat += c;
        ++i;
      }
      argFormat = escaped ? std::string_view(itemFormat) : format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') Fail();
    ++i;
    const FormatArg& arg = args[static_cast<std::size_t>(index)];
    // Without an alignment the text goes straight to out. Otherwise it is built in padded first,
    // because blanks on the left need its width before it is appended.
    if (width == 0) {
      arg.AppendTo(out, argFormat);
      continue;
    }
    padded.clear();
    arg.AppendTo(padded, argFormat);
    const std::size_t textWidth = TextWidth(padded);
    // The comparison keeps the unsigned subtraction from wrapping: "{0,5}" of "abc" gets 2 blanks,
    // and text wider than the alignment is written whole.
    const std::size_t fill = static_cast<std::size_t>(width) > textWidth ? static_cast<std::size_t>(width) - textWidth : 0;
    if (!leftAlign) out.append(fill, ' ');
    out += padded;
    if (leftAlign) out.append(fill, ' ');
  }
}

}  // namespace

void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const std::size_t start = out.size();
  try {
    AppendItems(out, format, args);
  } catch (...) {
    out.resize(start);  // a failed format adds nothing
    throw;
  }
}

void AppendFormat(std::string& out, std::string_view format, const std::vector<Box>& args) {
  std::vector<FormatArg> list;
  // The FormatArg entries point at the boxes in args, so they are valid only while that vector is
  // left alone.
  list.reserve(args.size());
  for (const Box& box : args) list.emplace_back(box);
  AppendFormatArgs(out, format, list);
}

std::string Format(std::string_view format, const std::vector<Box>& args) {
  std::string out;
  AppendFormat(out, format, args);
  return out;
}

}  // namespace support::lang
