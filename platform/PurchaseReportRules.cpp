/*
 * Turns the rules' JSON into rows and picks the amount to report. Parse errors come back as text
 * instead of exceptions, and the draw is passed in, so the choice is repeatable with a scripted
 * source.
 */
#include "platform/PurchaseReportRules.h"

#include <exception>

#include "platform/JsonField.h"
#include "support/lang/Random.h"

namespace BrimelFrame::Platform {

void from_json(const nlohmann::json& json, UpAppFlyerData& row) {
  ReadField(json, "ID", row.ID);
  ReadField(json, "Channel", row.Channel);
  ReadField(json, "Type", row.Type);
  ReadField(json, "Amount", row.Amount);
  ReadField(json, "Percent", row.Percent);
  ReadField(json, "Newamount", row.Newamount);
}

std::optional<std::vector<UpAppFlyerData>> ParsePurchaseRules(const std::string& text, std::string& error) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_array()) {
      error = "the purchase rules are not a JSON array";
      return std::nullopt;
    }
    return json.get<std::vector<UpAppFlyerData>>();
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

int32_t DrawPercent() { return support::lang::Random::Shared().Range(0, 101); }

int32_t ReportedAmount(const std::vector<UpAppFlyerData>& rules, bool isfirst, int32_t rmb, const PercentDraw& draw) {
  if (rules.empty()) return 0;
  // A repeat purchase needs a Type 2 row and a draw above its Percent: with 30, draws 0 to 30
  // report nothing and 31 to 100 go on.
  if (!isfirst) {
    const int32_t a = draw();
    const UpAppFlyerData* repeat = nullptr;
    for (const UpAppFlyerData& row : rules) {
      if (row.Type == 2) {
        repeat = &row;
        break;
      }
    }
    if (!repeat || repeat->Percent >= a) return 0;
  }
  // One draw serves all rows: with b = 50, a matching row of 30 percent is passed over and a later
  // one of 100 is taken.
  const int32_t b = draw();
  for (const UpAppFlyerData& row : rules) {
    if (row.Type == 1 && row.Amount == rmb && row.Percent >= b) return row.Newamount;
  }
  return 0;
}

}  // namespace BrimelFrame::Platform
