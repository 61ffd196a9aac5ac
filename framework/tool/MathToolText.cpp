// Identity, time and text operations of the maths tool.
#include <array>
#include <cstdio>
#include <exception>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MathTool.h"
#include "framework/tool/TextFile.h"
#include "framework/tool/WallClockReading.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::Tool {

namespace {

// The one copy of the device id for the process. It is returned by reference, so assignments and
// clear() by callers change the cache itself; empty means not read yet.
std::string& CachedUUID() {
  static std::string uuid;
  return uuid;
}

// 16 random bytes with the version-4 and variant bits of a random GUID, in text order.
std::array<unsigned char, 16> RandomGuidBytes() {
  std::random_device entropy;
  std::array<unsigned char, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const unsigned int word = entropy();
    // Each random word fills four bytes, lowest byte first.
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
  }
  // The masks keep the random low bits and fix the high ones: 0xFF becomes 0x4F in byte 6 and 0xBF
  // in byte 8.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

// 32 lower-case hexadecimal digits without separators.
std::string NewDeviceId() {
  const auto bytes = RandomGuidBytes();
  std::string id;
  id.reserve(32);
  constexpr char kHex[] = "0123456789abcdef";
  for (const unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 0x0F];
  }
  return id;
}

// The size test comes first because the subtraction would wrap round for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TwoDigits(int32_t value) {
  return value < 10 ? "0" + support::lang::ToText(value) : support::lang::ToText(value);
}

}  // namespace

std::string MathTool::GenUUID() {
  const auto b = RandomGuidBytes();
  char text[80];
  // The text is 68 characters plus the terminator, so it fits the buffer; a longer format needs a
  // larger one.
  std::snprintf(text, sizeof text,
                "{0x%02x%02x%02x%02x,0x%02x%02x,0x%02x%02x,{0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x}}",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

// Serves the cached id if there is one, otherwise goes through the file. A new id is in the cache
// before it is written, so a failed write still returns it and keeps it for this process. If an
// existing file can't be read, the cache stays empty and the next call tries again.
std::string MathTool::GetUUIDByCreateFile() {
  std::string& uuid = CachedUUID();
  if (!uuid.empty()) return uuid;
  try {
    const std::string path = engine::Application::PersistentDataPath() + "/OpenId.txt";
    if (!TextFile::Exists(path)) {
      uuid = NewDeviceId();
      TextFile::WriteAllText(path, uuid);
    }
    // A file just created is read back too, so the id in use is the text the file holds. An
    // existing but empty file gets a new id.
    const std::string text = TextFile::ReadAllText(path);
    if (text.empty()) {
      uuid = NewDeviceId();
      TextFile::WriteAllText(path, uuid);
    } else {
      uuid = text;
    }
    engine::Log::Info(uuid);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Writre error ") + error.what());
  }
  return uuid;
}

void MathTool::ResetCachedUUID() { CachedUUID().clear(); }

int64_t MathTool::TimeStamp() {
  // Local now minus the epoch taken as local time and converted to UTC: the offset counts twice.
  const WallClockReading now = WallClockReading::Now();
  // With local time one hour ahead of UTC, the result is 7,200,000 ms ahead of Unix time.
  return now.LocalMilliseconds() + int64_t{now.utcOffsetSeconds} * 1000;
}

int64_t MathTool::TimeSnampDevide(int64_t devidemom) {
  if (devidemom == 0) return 0;
  const TimeOfDay utc = WallClockReading::Now().Utc();
  // The count starts again at UTC midnight. At 01:01:01 the day has 3661 seconds, so a divisor of
  // 60 gives 61.
  return (int64_t{utc.hour} * 3600 + utc.minute * 60 + utc.second) / devidemom;
}

std::string MathTool::UpdateTime(float seconds) {
  // The comparison also sends NaN to 0. 125.9 becomes 125 and then "02:05".
  const int32_t whole = seconds > 0 ? engine::Mathf::FloorToInt(seconds) : 0;
  return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::string MathTool::GetFormartValue(float value, int32_t showcount) {
  // Negative values take this branch too, and the floor rounds them away from zero: -1.5 gives -2.
  if (value < 10000) return support::lang::ToText(engine::Mathf::FloorToInt(value));
  const float thousands = value / 1000;
  const auto length = static_cast<float>(support::lang::ToText(thousands).size());
  // At least 1, so a long text keeps its whole digits instead of losing magnitude.
  const float scale = engine::Mathf::Max(1.0f, engine::Mathf::Pow(10, static_cast<float>(showcount) - length));
  // Scaling up, flooring and scaling back cuts decimals without rounding up. 12500 with showcount
  // 6 has the four characters "12.5", so the scale is 100 and the result "12.5K"; with showcount 4
  // the scale is 1 and the result "12K".
  return support::lang::ToText(engine::Mathf::Floor(thousands * scale) / scale) + "K";
}

std::string MathTool::NumToChinese(std::string_view digits) {
  static constexpr std::array<std::string_view, 10> kNumerals = {"零", "一", "二", "三", "四",
                                                                  "五", "六", "七", "八", "九"};
  static constexpr std::array<std::string_view, 4> kPlaces = {"", "十", "百", "千"};
  static constexpr std::array<std::string_view, 4> kGroups = {"", "万", "亿", "万亿"};
  constexpr std::string_view kZero = "零";

  for (const char c : digits) {
    if (c < '0' || c > '9') throw support::lang::FormatError("Input string was not in a correct format.");
  }
  if (digits.size() > 16) throw support::lang::FormatError("Input string was not in a correct format.");
  if (digits.empty()) return {};
  // A text of zeros alone ends here, so the loop below can count on at least one non-zero digit.
  if (digits.find_first_not_of('0') == std::string_view::npos) return std::string(kZero);

  std::string text;
  std::size_t start = 0;
  // Groups of four are counted from the right, so only the first may be shorter: "120034" splits
  // into "12" and "0034" and gives "十二万零三十四".
  std::size_t groupLength = digits.size() % 4 == 0 ? 4 : digits.size() % 4;
  std::size_t groupsLeft = (digits.size() + 3) / 4;
  while (start < digits.size()) {
    const std::string_view group = digits.substr(start, groupLength);
    bool groupIsZero = true;
    for (std::size_t j = 0; j < group.size(); ++j) {
      const int digit = group[j] - '0';
      const std::size_t place = group.size() - 1 - j;
      groupIsZero = groupIsZero && digit == 0;
      // A ten at the start or after a zero drops its leading one, so "12" gives "十二", but "112"
      // gives "一百一十二".
      if (digit == 1 && place == 1 && (text.empty() || EndsWith(text, kZero))) {
        text += kPlaces[1];
      } else if (digit == 0) {
        // Only the last zero before a non-zero digit of the same group is written, so a run of
        // zeros gives one "零" and trailing zeros give none.
        if (j + 1 < group.size() && group[j + 1] >= '1' && !EndsWith(text, kZero)) text += kZero;
      } else {
        text += kNumerals[static_cast<std::size_t>(digit)];
        text += kPlaces[place];
      }
    }
    --groupsLeft;
    // An all-zero later group gets no unit: "100000001" gives "一亿零一", without "万".
    if (start == 0 || !groupIsZero) text += kGroups[groupsLeft];
    start += groupLength;
    groupLength = 4;
  }
  return text;
}

// The caller owns timer, and successive calls with the same one measure laps. The clock is read
// once, so the time spent logging counts towards the next lap.
void MathTool::CalculateTime(int32_t index, float& timer) {
  const float now = engine::Time::realtimeSinceStartup();
  MyDebuger::LogWarningFormat("calculate count {0} time {1} ", index, now - timer);
  timer = now;
}

std::string MathTool::TrimToHttp(std::string_view url) {
  constexpr std::string_view kFrom = "https";
  std::string result;
  result.reserve(url.size());
  std::size_t at = 0;
  while (true) {
    const std::size_t found = url.find(kFrom, at);
    if (found == std::string_view::npos) break;
    result.append(url.substr(at, found - at));
    result += "http";
    // The search resumes behind the match, so the inserted text is not scanned again and the loop
    // ends.
    at = found + kFrom.size();
  }
  result.append(url.substr(at));
  return result;
}

}  // namespace BrimelFrame::Tool
