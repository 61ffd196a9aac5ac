/*
 * Reads the update record from JSON leniently and writes it back. The text first has its oversized
 * numbers bounded, then is parsed without exceptions, and then each member is read on its own, so
 * a bad member costs a warning and not the record. NeedsForcedUpdate then decides from the record
 * whether an installed build must be replaced.
 */
#include "assets/CDNABUpdateInfo.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/MyDebuger.h"

namespace BrimelFrame::ABFrame {
namespace {

void WarnWrongType(const char* name, const nlohmann::json& value) {
  MyDebuger::LogWarning(std::string("CDNABUpdateInfo member ") + name + " is " + value.type_name() +
                        ", not the expected type; keeping its default");
}

void WarnOutOfRange(const char* name) {
  MyDebuger::LogWarning(std::string("CDNABUpdateInfo member ") + name + " is out of range; keeping its default");
}

// The JSON grammar of a number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view token) {
  size_t i = 0;
  // Consumes a run of digits and tells whether there was at least one, which the grammar demands
  // after a point or an exponent.
  const auto digits = [&] {
    const size_t start = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
    return i > start;
  };
  if (i < token.size() && token[i] == '-') ++i;
  // A leading zero must stand alone: for "012" the scan stops after the 0, and the length test at
  // the end refuses the token.
  if (i < token.size() && token[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < token.size() && token[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == token.size();
}

// The JSON reader refuses a number beyond the range of a double as an error of the whole document,
// which would make one bad member cost the whole record (and a fetch every second for ever). Such a
// number is read as the largest double of its sign instead, which every member here finds out of
// range. Text inside strings is left alone.
std::string WithHugeNumbersBounded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Each round takes at least one character, so the loop always moves on.
    size_t end = i + 1;
    if (c == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      // Steps over the closing quote. The bound is needed for an unterminated text, where skipping
      // an escape can run past the end.
      end = std::min(end + 1, text.size());
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      while (end < text.size() && std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos) ++end;
      const std::string token(text.substr(i, end - i));
      // "1e999" overflows to infinity and is replaced, while "1e5" is copied as written. A
      // malformed token such as "01e999" is also copied, so the parser still refuses the document.
      if (IsJsonNumber(token) && std::isinf(std::strtod(token.c_str(), nullptr))) {
        out += c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        i = end;
        continue;
      }
    }
    out.append(text.substr(i, end - i));
    i = end;
  }
  return out;
}

void ReadBool(const nlohmann::json& json, const char* name, bool& field) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  // No conversion is tried: 1 or "true" draws the warning and leaves the field as it was.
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
  // Must come before the signed case, because is_number_integer is true for unsigned numbers too.
  // There 18446744073709551615 would turn into -1 and pass the range test.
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
    const double value = member->get<double>();
    // 1.5 is reported as a wrong type, whereas 3e9 is whole and goes on to the range test.
    if (std::trunc(value) != value) {
      WarnWrongType(name, *member);
      return;
    }
    // Tested before the cast, since converting a double outside the target's range is undefined
    // behaviour.
    if (value >= kMin && value <= kMax) {
      field = static_cast<int32_t>(value);
      return;
    }
  }
  // Numbers that get this far were whole but did not fit; everything else, null included, has the
  // wrong type.
  if (member->is_number()) {
    WarnOutOfRange(name);
    return;
  }
  WarnWrongType(name, *member);
}

bool IsSha256Hex(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void ReadSha256(const nlohmann::json& json, const char* name, std::string& field) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  // Upper-case digits fail the test as well. A refused value is not stored, so the field stays as
  // it was.
  if (member->is_string() && IsSha256Hex(member->get<std::string>())) {
    field = member->get<std::string>();
    return;
  }
  MyDebuger::LogWarning(std::string("CDNABUpdateInfo member ") + name +
                        " is not 64 lower-case hex digits; the package is installed without a digest check");
}

}  // namespace

std::optional<CDNABUpdateInfo> CDNABUpdateInfo::FromJson(std::string_view text) {
  // Text that cannot be parsed gives a discarded value, which is not an object, so the next line
  // covers it together with arrays and bare values.
  const nlohmann::json json = nlohmann::json::parse(WithHugeNumbersBounded(text), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  CDNABUpdateInfo info;
  ReadBool(json, "UseCDN", info.UseCDN);
  ReadBool(json, "UseMainUpdate", info.UseMainUpdate);
  ReadBool(json, "OpenLog", info.OpenLog);
  ReadInt32(json, "VersionCode", info.VersionCode);
  ReadBool(json, "OpenUpdateData", info.OpenUpdateData);
  ReadBool(json, "ForceUpdate", info.ForceUpdate);
  ReadInt32(json, "UpdateBundleCode", info.UpdateBundleCode);
  ReadSha256(json, "UpdatePackageSha256", info.UpdatePackageSha256);
  return info;
}

std::string CDNABUpdateInfo::ToJson() const {
  // The ordered type keeps the members in this order; the plain one would sort them by name.
  nlohmann::ordered_json json = {{"UseCDN", UseCDN},
                                       {"UseMainUpdate", UseMainUpdate},
                                       {"OpenLog", OpenLog},
                                       {"VersionCode", VersionCode},
                                       {"OpenUpdateData", OpenUpdateData},
                                       {"ForceUpdate", ForceUpdate},
                                       {"UpdateBundleCode", UpdateBundleCode}};
  // Left out when empty, because ReadSha256 would warn about an empty text but accepts an absent
  // member without a word.
  if (!UpdatePackageSha256.empty()) json["UpdatePackageSha256"] = UpdatePackageSha256;
  return json.dump();
}

// Both switches must be on and the installed code strictly lower: with UpdateBundleCode 101, an
// installed 100 is forced and 101 is not, so the demand ends once the update is in.
bool NeedsForcedUpdate(const CDNABUpdateInfo& info, int32_t installedBundleCode) {
  return info.UseMainUpdate && info.ForceUpdate && installedBundleCode < info.UpdateBundleCode;
}

}  // namespace BrimelFrame::ABFrame
