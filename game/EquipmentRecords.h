#pragma once
// Equipment: an owned piece with its rolled properties, and the rows that describe qualities,
// titles, names and property ranges.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameEnums.h"
#include "game/RecordJson.h"

namespace Vostrelin {

struct NormalProperty {
  EnumNormalProperty type{};
  float value = 0;

  NormalProperty() = default;
  NormalProperty(EnumNormalProperty propertyType, float propertyValue) : type(propertyType), value(propertyValue) {}
};
GAME_RECORD_JSON(NormalProperty, type, value)

struct SpecialProperty {
  EnumSpecialProperty type{};
  float value = 0;
  int32_t roleId = 0;

  SpecialProperty() = default;
  SpecialProperty(EnumSpecialProperty propertyType, float propertyValue, int32_t role)
      : type(propertyType), value(propertyValue), roleId(role) {}
};
GAME_RECORD_JSON(SpecialProperty, type, value, roleId)

// One owned piece, built from the server's equipment answer.
struct EquipmentModel {
  std::optional<std::string> ID;
  bool equipped = false;
  bool locked = false;
  std::optional<std::string> name;
  std::optional<std::string> title;
  int32_t quality = 0;
  int32_t star = 0;
  int32_t gem1 = -1;  // -1: no gem
  int32_t gem2 = -1;
  std::optional<std::string> Icon;
  EnumEquipType type{};
  std::vector<NormalProperty> normalProperties;
  std::vector<SpecialProperty> specialProperties;
};
GAME_RECORD_JSON(EquipmentModel, ID, equipped, locked, name, title, quality, star, gem1, gem2, Icon, type,
                 normalProperties, specialProperties)

struct EquipQuality {
  float Rate = 0;
  int32_t Quality = 0;
  int32_t Normal = 0;
  int32_t Special = 0;
  int32_t Price = 0;
};
GAME_RECORD_JSON(EquipQuality, Rate, Quality, Normal, Special, Price)

struct EquipTitle {
  int32_t Quality = 0;
  std::optional<std::string> Title;
};
GAME_RECORD_JSON(EquipTitle, Quality, Title)

// `type` and `Type` are two separate fields of the table.
struct EquipName {
  EnumEquipType type{};
  std::optional<std::string> Name;
  std::optional<std::string> Icon;
  EnumEquipType Type{};
};
GAME_RECORD_JSON(EquipName, type, Name, Icon, Type)

// The range row of a property kind. The table names the kind as text: SetType parses the enumerator
// name (case-sensitive) and raises ArgumentError for any other text. "Type" is a read-only key of the
// JSON form: the row writes `type` only, as a number.
template <class Kind>
struct PropertyRange {
  Kind type{};
  std::optional<std::string> Des;
  float Min = 0;
  float Max = 0;

  void SetType(std::string_view name) { type = ParseEnum<Kind>(name, KindName()); }
  static std::string_view KindName();
};

using NormalPropertyRange = PropertyRange<EnumNormalProperty>;
using SpecialPropertyRange = PropertyRange<EnumSpecialProperty>;

template <>
inline std::string_view NormalPropertyRange::KindName() { return "EnumNormalProperty"; }
template <>
inline std::string_view SpecialPropertyRange::KindName() { return "EnumSpecialProperty"; }

template <class Kind>
void to_json(json::Json& j, const PropertyRange<Kind>& row) {
  j = json::Json::object();
  j["type"] = json::ToJson(row.type);
  j["Des"] = json::ToJson(row.Des);
  j["Min"] = row.Min;
  j["Max"] = row.Max;
}

template <class Kind>
void from_json(const json::Json& j, PropertyRange<Kind>& row) {
  json::Read(j, "type", row.type);
  json::Read(j, "Des", row.Des);
  json::Read(j, "Min", row.Min);
  json::Read(j, "Max", row.Max);
  const auto typeText = j.find("Type");
  if (typeText != j.end()) row.SetType(typeText->template get_ref<const std::string&>());
}

}  // namespace Vostrelin
