#pragma once
// Reads one field of a JSON object the way the records' producers write them: a missing or null
// key keeps the field's default; a value of the wrong type raises nlohmann's type error.

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/RecordJson.h"

namespace BrimelFrame::Platform {

template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  const auto found = json.find(key);
  if (found != json.end() && !found->is_null()) found->get_to(field);
}

// Parses a JSON object (within the bounds of outside text) and hands it to fill(json, record); nothing for any other text, a field of
// the wrong type, or a fill that raises to refuse the object. The parser's reason is dropped on purpose: it may quote the text, and the
// texts read here can hold a credential.
template <class R, class Fill>
std::optional<R> ParseObject(const std::string& text, Fill fill) {
  try {
    const nlohmann::json json = Vostrelin::json::ParseBounded<nlohmann::json>(text);
    if (!json.is_object()) return std::nullopt;
    R record;
    fill(json, record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace BrimelFrame::Platform
