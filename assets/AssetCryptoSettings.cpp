/*
 * Converts the key material to and from a JSON object with one text member per field.
 */
#include "assets/AssetCryptoSettings.h"

#include <nlohmann/json.hpp>

#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {
namespace {

// Leaves the field alone when the member is absent, which is how defaults survive.
void ReadText(const nlohmann::json& json, const char* name, std::string& field) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  if (!member->is_string())
    throw support::lang::FormatError(std::string("AssetCryptoSettings.") + name + " is not a text");
  field = member->get<std::string>();
}

}  // namespace

// Works member by member on the caller's object, so a throw at a later member leaves the earlier
// ones already replaced.
void from_json(const nlohmann::json& json, AssetCryptoSettings& settings) {
  if (!json.is_object()) throw support::lang::FormatError("AssetCryptoSettings is not a JSON object");
  ReadText(json, "CommonKey", settings.CommonKey);
  ReadText(json, "Salt", settings.Salt);
  ReadText(json, "IV", settings.IV);
  ReadText(json, "Marker", settings.Marker);
}

void to_json(nlohmann::json& json, const AssetCryptoSettings& settings) {
  json = nlohmann::json{
      {"CommonKey", settings.CommonKey}, {"Salt", settings.Salt}, {"IV", settings.IV}, {"Marker", settings.Marker}};
}

}  // namespace BrimelFrame::ABFrame
