/*
 * Writes and reads the JSON header of an envelope. Reading goes member by member and turns each
 * fault into a BadHeader refusal, so the JSON library's own exceptions don't reach callers for
 * malformed text.
 */
#include "runtime/hotrt/EnvelopeHeader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw HotModuleError(HotRefusal::BadHeader, "bad envelope header: " + why); }

std::string Text(const nlohmann::json& j, const char* member) {
  auto it = j.find(member);
  if (it == j.end()) Refuse(std::string("no \"") + member + "\"");
  if (!it->is_string()) Refuse(std::string("\"") + member + "\" is not a string");
  return it->get<std::string>();
}

}  // namespace

std::string EnvelopeHeader::ToJson() const {
  // Keeps the members in the order assigned below; plain nlohmann::json would sort them by name.
  nlohmann::ordered_json j;
  j["kind"] = kind;
  j["name"] = name;
  j["host_abi"] = host_abi;
  j["version"] = version;
  j["key_id"] = key_id;
  return j.dump();
}

EnvelopeHeader EnvelopeHeader::FromJson(std::string_view text) {
  // The last argument turns exceptions off: bad text yields a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) Refuse("not JSON");
  if (!j.is_object()) Refuse("not a JSON object");
  EnvelopeHeader header;
  header.kind = Text(j, "kind");
  header.name = Text(j, "name");
  header.host_abi = Text(j, "host_abi");
  header.key_id = Text(j, "key_id");
  auto version = j.find("version");
  if (version == j.end()) Refuse("no \"version\"");
  // Must come before the is_number_integer() test, which is true for unsigned values too. The
  // range is checked before the cast, so 2^63 is refused and cannot turn negative.
  if (version->is_number_unsigned()) {
    if (version->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Refuse("\"version\" is too large");
    header.version = static_cast<int64_t>(version->get<uint64_t>());
  } else if (version->is_number_integer()) {
    header.version = version->get<int64_t>();
  } else {
    // Also reached by 1.0, which the parser stores as a floating-point number.
    Refuse("\"version\" is not an integer");
  }
  if (header.version < 0) Refuse("\"version\" is negative");
  if (header.name.empty()) Refuse("\"name\" is empty");
  return header;
}

}  // namespace runtime::hotrt
