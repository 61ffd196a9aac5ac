#pragma once
// Reads one field of a JSON object the way the records' producers write them: a missing or null
// key keeps the field's default; a value of the wrong type raises nlohmann's type error.

#include <nlohmann/json.hpp>

namespace BrimelFrame::Platform {

template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  const auto found = json.find(key);
  if (found != json.end() && !found->is_null()) found->get_to(field);
}

}  // namespace BrimelFrame::Platform
