/*
 * Writes a number by a custom pattern in two passes over one section. Append splits the pattern
 * and picks a section by the number's sign; Prepare has Analyse measure that section, then scales,
 * rounds and pads the digits; Emit walks the section again and puts those digits in its
 * placeholders. Both passes read through Tokenize, so they agree on what is a placeholder and what
 * is a literal. A value that rounds to zero makes Append choose and prepare again before anything
 * is written.
 */
#include "support/lang/CustomNumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace support::lang {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// One pattern element. Its text is a view into the pattern, so it must not outlive it.
struct Token {
  enum class Kind { Zero, Hash, Point, Comma, Percent, PerMille, Exponent, Literal };
  Kind kind = Kind::Literal;
  std::string_view text;    // literal text
  char exponentLetter = 'E';
  bool exponentPlus = false;  // "E+0": always write the exponent's sign
  int exponentDigits = 0;
};

// Calls `visit` with each element of a section, in order.
template <class Visit>
void Tokenize(std::string_view section, Visit&& visit) {
  std::size_t i = 0;
  while (i < section.size()) {
    const char c = section[i];
    Token token;
    switch (c) {
      case '0': token.kind = Token::Kind::Zero; ++i; break;
      case '#': token.kind = Token::Kind::Hash; ++i; break;
      case '.': token.kind = Token::Kind::Point; ++i; break;
      case ',': token.kind = Token::Kind::Comma; ++i; break;
      case '%': token.kind = Token::Kind::Percent; ++i; break;
      case '\'':
      case '"': {
        const std::size_t close = section.find(c, i + 1);
        // A quote that is never closed runs to the end of the section.
        const std::size_t end = close == std::string_view::npos ? section.size() : close;
        token.text = section.substr(i + 1, end - i - 1);
        i = close == std::string_view::npos ? section.size() : close + 1;
        break;
      }
      case '\\':
        // A backslash at the very end gives an empty literal; i then passes the size and the loop
        // stops.
        token.text = section.substr(i + 1, i + 1 < section.size() ? 1 : 0);
        i += 2;
        break;
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        const bool sign = j < section.size() && (section[j] == '+' || section[j] == '-');
        if (sign) ++j;
        std::size_t zeros = 0;
        while (j + zeros < section.size() && section[j + zeros] == '0') ++zeros;
        // Without a zero after it the letter is plain text, and only the letter is consumed, so a
        // following sign is read as the next token.
        if (zeros == 0) {
          token.text = section.substr(i, 1);
          ++i;
          break;
        }
        token.kind = Token::Kind::Exponent;
        token.exponentLetter = c;
        token.exponentPlus = sign && section[i + 1] == '+';
        token.exponentDigits = static_cast<int>(zeros);
        i = j + zeros;
        break;
      }
      default:
        if (section.substr(i, kPerMille.size()) == kPerMille) {
          token.kind = Token::Kind::PerMille;
          i += kPerMille.size();
          break;
        }
        // Multi-byte characters pass through as one literal per byte and come out whole, because
        // the bytes keep their order.
        token.text = section.substr(i, 1);
        ++i;
        break;
    }
    visit(token);
  }
}

// Splits at ";" outside quotes and escapes; a fourth section and beyond are ignored.
int SplitSections(std::string_view pattern, std::array<std::string_view, 3>& sections) {
  std::size_t count = 0;
  std::size_t start = 0;
  // Quotes and escapes must be read as Tokenize reads them, a backslash inside quotes being plain
  // text, or a section could end inside a literal.
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      sections[count++] = pattern.substr(start, i - start);
      start = i + 1;
      if (count == sections.size()) return static_cast<int>(count);
    }
  }
  sections[count++] = pattern.substr(start);
  return static_cast<int>(count);
}

struct Layout {
  int integerPlaceholders = 0;
  int firstIntegerZero = -1;  // among the integer placeholders
  int fractionPlaceholders = 0;
  int lastFractionZero = -1;  // among the fraction placeholders
  bool grouped = false;
  int scalingCommas = 0;
  int shift = 0;  // decimal places added by "%" and per-mille
  bool scientific = false;
};

// Measures a section without looking at the number. "#,##0.0#" gives 4 integer placeholders with
// the first zero at 3, 2 fraction placeholders with the last zero at 0, and grouping.
Layout Analyse(std::string_view section) {
  Layout layout;
  bool afterPoint = false;
  int pendingCommas = 0;
  Tokenize(section, [&](const Token& token) {
    switch (token.kind) {
      case Token::Kind::Zero:
      case Token::Kind::Hash:
        if (afterPoint) {
          if (token.kind == Token::Kind::Zero) layout.lastFractionZero = layout.fractionPlaceholders;
          ++layout.fractionPlaceholders;
        } else {
          // Commas between placeholders group; commas left of the point scale by 1000 each.
          if (pendingCommas > 0) layout.grouped = true;
          pendingCommas = 0;
          if (token.kind == Token::Kind::Zero && layout.firstIntegerZero < 0) {
            layout.firstIntegerZero = layout.integerPlaceholders;
          }
          ++layout.integerPlaceholders;
        }
        break;
      case Token::Kind::Point:
      case Token::Kind::Exponent:
        // Either ends the whole part; commas still pending there scale the value.
        if (!afterPoint) layout.scalingCommas += pendingCommas;
        pendingCommas = 0;
        if (token.kind == Token::Kind::Exponent) layout.scientific = true;
        if (token.kind == Token::Kind::Point) afterPoint = true;
        break;
      case Token::Kind::Comma:
        // Commas before the first integer placeholder or after the point have no effect.
        if (!afterPoint && layout.integerPlaceholders > 0) ++pendingCommas;
        break;
      case Token::Kind::Percent: layout.shift += 2; break;
      case Token::Kind::PerMille: layout.shift += 3; break;
      case Token::Kind::Literal: break;
    }
  });
  // With no point or exponent to settle them, trailing commas count here: "0,," scales by a
  // million.
  if (!afterPoint) layout.scalingCommas += pendingCommas;
  return layout;
}

struct Prepared {
  Layout layout;
  DecimalNumber number;
  std::string integerDigits;
  std::string fractionDigits;
  int exponent = 0;
};

Prepared Prepare(std::string_view section, const DecimalNumber& value) {
  Prepared p;
  p.layout = Analyse(section);
  const Layout& layout = p.layout;
  DecimalNumber& n = p.number;
  n = value;
  // Moving the scale multiplies by a power of ten without touching the digits: 0.256 under "0%"
  // goes from scale 0 to 2 and rounds to 26.
  if (!n.IsZero()) n.scale += layout.shift - 3 * layout.scalingCommas;
  int integerCount = 0;
  if (layout.scientific) {
    integerCount = layout.integerPlaceholders;
    n.RoundAt(integerCount + layout.fractionPlaceholders);
    // Taken after rounding, which can raise the scale: under "0.00E+00", 12345 gives 1.23E+04, but
    // 9.996 carries to 1.00E+01.
    p.exponent = n.IsZero() ? 0 : n.scale - integerCount;
    if (!n.IsZero()) {
      for (int i = 0; i < integerCount; ++i) p.integerDigits += n.DigitAt(i);
    }
  } else {
    n.RoundAt(n.scale + layout.fractionPlaceholders);
    // Read only now, as a carry can add a whole digit: 9.96 under "0.0" becomes 10.0.
    integerCount = n.scale;
    for (int i = 0; i < n.scale; ++i) p.integerDigits += n.DigitAt(i);
  }
  // Every integer placeholder from the first "0" on must show a digit, so "#00" pads 5 to "05".
  const int minInteger = layout.firstIntegerZero >= 0 ? layout.integerPlaceholders - layout.firstIntegerZero : 0;
  if (static_cast<int>(p.integerDigits.size()) < minInteger) {
    p.integerDigits.insert(0, static_cast<std::size_t>(minInteger) - p.integerDigits.size(), '0');
  }
  // For small values integerCount is negative, and DigitAt gives '0' below index 0: 0.05 under
  // "0.00" yields "05".
  for (int k = 0; k < layout.fractionPlaceholders; ++k) p.fractionDigits += n.DigitAt(integerCount + k);
  // Trailing zeros go only as far back as the last "0" placeholder: 1.5 under "0.0#" keeps "5".
  const std::size_t minFraction = static_cast<std::size_t>(layout.lastFractionZero + 1);
  while (p.fractionDigits.size() > minFraction && p.fractionDigits.back() == '0') p.fractionDigits.pop_back();
  return p;
}

void Emit(std::string& out, std::string_view section, const Prepared& p, bool withSign) {
  if (withSign && p.number.negative && !p.number.IsZero()) out += '-';
  const std::string& digits = p.integerDigits;
  const int length = static_cast<int>(digits.size());
  // 12345 under "#-##" has 2 extra digits and gives "123-45". With fewer digits than placeholders
  // this is negative, and the leading placeholders write nothing.
  const int extra = length - p.layout.integerPlaceholders;  // surplus digits all go to the first placeholder
  int nextDigit = 0;
  int integerIndex = 0;
  std::size_t fractionIndex = 0;
  bool afterPoint = false;
  auto emitDigitsThrough = [&](int last) {
    for (; nextDigit <= last && nextDigit < length; ++nextDigit) {
      // Groups are counted from the right: 7 digits get a comma before indices 1 and 4, as in
      // 1,234,567.
      if (p.layout.grouped && nextDigit > 0 && (length - nextDigit) % 3 == 0) out += ',';
      out += digits[static_cast<std::size_t>(nextDigit)];
    }
  };
  Tokenize(section, [&](const Token& token) {
    switch (token.kind) {
      case Token::Kind::Zero:
      case Token::Kind::Hash:
        if (afterPoint) {
          if (fractionIndex < p.fractionDigits.size()) out += p.fractionDigits[fractionIndex];
          ++fractionIndex;
        } else {
          emitDigitsThrough(integerIndex + extra);
          ++integerIndex;
        }
        break;
      case Token::Kind::Point:
        if (afterPoint) break;
        afterPoint = true;
        emitDigitsThrough(length - 1);  // digits with no placeholder of their own
        // The point disappears with its digits: 3 under "0.##" is written "3".
        if (!p.fractionDigits.empty()) out += '.';
        break;
      case Token::Kind::Comma: break;
      case Token::Kind::Percent: out += '%'; break;
      case Token::Kind::PerMille: out += kPerMille; break;
      case Token::Kind::Exponent: {
        out += token.exponentLetter;
        if (p.exponent < 0) {
          out += '-';
        } else if (token.exponentPlus) {
          out += '+';
        }
        char text[12];
        const char* end = std::to_chars(text, text + sizeof(text), p.exponent < 0 ? -p.exponent : p.exponent).ptr;
        // Pads the exponent to the pattern's zero count; a longer exponent is written in full.
        out.append(static_cast<std::size_t>(std::max(0, token.exponentDigits - static_cast<int>(end - text))), '0');
        out.append(text, static_cast<std::size_t>(end - text));
        break;
      }
      case Token::Kind::Literal: out += token.text; break;
    }
  });
}

}  // namespace

void CustomNumberFormat::Append(std::string& out, const DecimalNumber& number, std::string_view pattern) {
  std::array<std::string_view, 3> sections;
  const int count = SplitSections(pattern, sections);
  int index = 0;
  if (number.IsZero()) {
    // An empty zero section leaves zero to the first section.
    if (count == 3 && !sections[2].empty()) index = 2;
  } else if (number.negative && count >= 2 && !sections[1].empty()) {
    index = 1;  // the section writes its own sign
  }
  Prepared prepared = Prepare(sections[static_cast<std::size_t>(index)], number);
  if (prepared.number.IsZero() && !number.IsZero() && index != 0) {
    // A value that rounds to zero is written by the zero section, else by the first.
    index = count == 3 && !sections[2].empty() ? 2 : 0;
    // A fresh zero has no sign, and the new section needs its own layout: -0.4 under "0;(0)" ends
    // as "0", not "(0)".
    prepared = Prepare(sections[static_cast<std::size_t>(index)], DecimalNumber{});
  } else if (prepared.number.IsZero() && !number.IsZero() && count == 3 && !sections[2].empty()) {
    index = 2;
    prepared = Prepare(sections[2], DecimalNumber{});
  }
  // Only the first section gets an automatic minus, which a negative number needs when the second
  // section is absent or empty.
  Emit(out, sections[static_cast<std::size_t>(index)], prepared, index == 0);
}

}  // namespace support::lang
