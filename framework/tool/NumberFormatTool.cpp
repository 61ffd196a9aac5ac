/*
 * Computes countdowns to the end of the day from one clock reading, as separate texts for each
 * field. One counts to UTC midnight and borrows between fields; the other counts to 23:59:59 local
 * time.
 */
#include "framework/tool/NumberFormatTool.h"

#include "framework/tool/WallClockReading.h"
#include "support/lang/Format.h"

namespace BrimelFrame::Tool {

namespace {

std::string TwoDigits(int32_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

std::vector<std::string> NumberFormatTool::StringNowDateTimeSubtract(bool addhours, bool addminutes,
                                                                      bool addsecond) {
  const TimeOfDay utc = WallClockReading::Now().Utc();
  int32_t hours = 24 - utc.hour;
  int32_t minutes = -utc.minute;
  int32_t seconds = -utc.second;
  // Borrow as in written subtraction: 22:15:30 gives 2, -15, -30, then 1, 45, -30, and finally 1,
  // 44, 30.
  if (minutes < 0) {
    minutes += 60;
    hours -= 1;
  }
  if (seconds < 0) {
    seconds += 60;
    minutes -= 1;
    // Minutes can drop below zero only here, when they were 0 before lending: 22:00:30 ends as 1,
    // 59, 30.
    if (minutes < 0) {
      minutes += 60;
      hours -= 1;
    }
  }
  std::vector<std::string> texts;
  if (addhours) texts.push_back(TwoDigits(hours));
  if (addminutes) texts.push_back(TwoDigits(minutes));
  if (addsecond) texts.push_back(TwoDigits(seconds));
  return texts;
}

// Counting to 23:59:59 needs no borrow: 22:15:30 gives 01, 44, 29.
std::vector<std::string> NumberFormatTool::StringNowDateTimeSubtract2() {
  const TimeOfDay local = WallClockReading::Now().Local();  // one reading, so the fields cannot straddle a second
  return {support::lang::Format("{0:00}", 23 - local.hour), support::lang::Format("{0:00}", 59 - local.minute),
          support::lang::Format("{0:00}", 59 - local.second)};
}

}  // namespace BrimelFrame::Tool
