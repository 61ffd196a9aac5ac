#pragma once
// The purchase-report rules: which amount a purchase is reported with to the ad-attribution
// service. Type 1 rows map an amount to the reported one with a chance in percent; a Type 2 row
// drops repeat purchases with its chance.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace BrimelFrame::Platform {

struct UpAppFlyerData {
  int32_t ID = 0;
  std::string Channel;
  int32_t Type = 0;  // 1 amount rule, 2 repeat-purchase rule
  int32_t Amount = 0;
  int32_t Percent = 0;  // 0..100
  int32_t Newamount = 0;
};

void from_json(const nlohmann::json& json, UpAppFlyerData& row);

// A JSON array of rows; nothing when the text does not parse as one (the reason in `error`).
std::optional<std::vector<UpAppFlyerData>> ParsePurchaseRules(const std::string& text, std::string& error);

// Draws a uniform integer from 0 to 100 inclusive.
using PercentDraw = std::function<int32_t()>;
int32_t DrawPercent();

// The amount to report for a purchase of rmb, 0 for none.
int32_t ReportedAmount(const std::vector<UpAppFlyerData>& rules, bool isfirst, int32_t rmb, const PercentDraw& draw);

}  // namespace BrimelFrame::Platform
