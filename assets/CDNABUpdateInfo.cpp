#include "assets/CDNABUpdateInfo.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/MyDebuger.h"

namespace BrimelFrame::ABFrame {
namespace {

void WarnWrongType(const char* name, const nlohmann::json& value) {
  MyDebuger::LogWarning(std::string("CDNABUpdateInfo member ") + name + " is " + value.type_name() +
                        ", not the expected type; keeping its default");
}

void ReadBool(const nlohmann::json& json, const char* name, bool& field) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  if (member->is_boolean())
    field = member->get<bool>();
  else
    WarnWrongType(name, *member);
}

// Whole numbers within 32 bits, also when written with a fraction of zero ("101.0").
void ReadInt32(const nlohmann::json& json, const char* name, int32_t& field) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  if (member->is_number_unsigned()) {
    if (const auto value = member->get<uint64_t>(); value <= static_cast<uint64_t>(kMax)) {
      field = static_cast<int32_t>(value);
      return;
    }
  } else if (member->is_number_integer()) {
    if (const auto value = member->get<int64_t>(); value >= kMin && value <= kMax) {
      field = static_cast<int32_t>(value);
      return;
    }
  } else if (member->is_number_float()) {
    if (const double value = member->get<double>(); std::trunc(value) == value && value >= kMin && value <= kMax) {
      field = static_cast<int32_t>(value);
      return;
    }
  }
  WarnWrongType(name, *member);
}

}  // namespace

std::optional<CDNABUpdateInfo> CDNABUpdateInfo::FromJson(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  CDNABUpdateInfo info;
  ReadBool(json, "UseCDN", info.UseCDN);
  ReadBool(json, "UseMainUpdate", info.UseMainUpdate);
  ReadBool(json, "OpenLog", info.OpenLog);
  ReadInt32(json, "VersionCode", info.VersionCode);
  ReadBool(json, "OpenUpdateData", info.OpenUpdateData);
  ReadBool(json, "ForceUpdate", info.ForceUpdate);
  ReadInt32(json, "UpdateBundleCode", info.UpdateBundleCode);
  return info;
}

std::string CDNABUpdateInfo::ToJson() const {
  const nlohmann::ordered_json json = {{"UseCDN", UseCDN},
                                       {"UseMainUpdate", UseMainUpdate},
                                       {"OpenLog", OpenLog},
                                       {"VersionCode", VersionCode},
                                       {"OpenUpdateData", OpenUpdateData},
                                       {"ForceUpdate", ForceUpdate},
                                       {"UpdateBundleCode", UpdateBundleCode}};
  return json.dump();
}

bool NeedsForcedUpdate(const CDNABUpdateInfo& info, int32_t installedBundleCode) {
  return info.UseMainUpdate && info.ForceUpdate && installedBundleCode < info.UpdateBundleCode;
}

}  // namespace BrimelFrame::ABFrame
