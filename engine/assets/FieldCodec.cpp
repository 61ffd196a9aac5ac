/*
 * Holds the JSON helpers that the codec templates share, and the codecs for Color32,
 * AnimationCurve and Gradient. These three readers follow one pattern: copy the current state,
 * read members into the copy, and store it only when all of them read. Missing members therefore
 * keep their values, and a failed read changes nothing but the issues. Paths grow on the way down,
 * so an issue names the exact member.
 */
#include "engine/assets/FieldCodec.h"

#include "engine/core/JsonFloat.h"
#include "engine/math/NarrowToFloat.h"

namespace engine {
namespace detail {
namespace {

bool ExpectObject(const Json& j, const std::string& path, FieldIssues& issues) {
  if (j.is_object()) return true;
  AddIssue(issues, path, "an object", j);
  return false;
}

}  // namespace

// Numbers are quoted with their value, because a number may be refused for its range rather than
// its type; other kinds are only named.
std::string JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "the integer " + j.dump();
    case Json::value_t::number_float: return "the number " + j.dump();
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unreadable value";
  }
}

void AddIssue(FieldIssues& issues, const std::string& path, const std::string& expected, const Json& got) {
  issues.push_back({path, "expected " + expected + ", found " + JsonKind(got)});
}

// An empty path means the top level, so "keys" stays "keys", while "curve" and "keys" give
// "curve.keys".
std::string MemberPath(const std::string& path, const std::string& member) {
  return path.empty() ? member : path + "." + member;
}

// For the 0 to 255 range of uint8_t, 300 and -1 both give nullopt, and so does 1.0, because the
// parser stores it as a floating-point number.
std::optional<int64_t> JsonInteger(const Json& j, int64_t min, int64_t max) {
  // Tested first because is_number_integer() is true for unsigned values as well. The comparison
  // is made as uint64_t, before the cast, so a value above the int64_t range cannot wrap to a
  // negative one. min is not compared here, so callers must pass a min of zero or less.
  if (j.is_number_unsigned()) {
    const auto value = j.get<uint64_t>();
    if (max < 0 || value > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<int64_t>(value);
  }
  if (j.is_number_integer()) {
    const auto value = j.get<int64_t>();
    if (value < min || value > max) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::optional<float> JsonFloat(const Json& j) {
  // An integer is accepted too; it goes through double before it is narrowed.
  if (j.is_number()) return NarrowToFloat(j.get<double>());
  // Name lookup in front of :: ignores functions, so this JsonFloat is the one from
  // engine/core/JsonFloat.h and not a call back into this function.
  return JsonFloat::ReadText(j);
}

OrderedJson FloatJson(float value) { return JsonFloat::Write<OrderedJson>(value); }

}  // namespace detail

bool FieldCodec<Color32>::Read(const Json& j, Color32& value, const std::string& path, FieldIssues& issues) {
  if (!detail::ExpectObject(j, path, issues)) return false;
  // If b fails after r and g were read, only this copy has changed and value keeps its old colour.
  Color32 read = value;
  // The chain stops at the first member that does not read, so one bad colour adds one issue even
  // when several channels are wrong.
  if (!ReadMember(j, "r", read.r, issues, path) || !ReadMember(j, "g", read.g, issues, path) ||
      !ReadMember(j, "b", read.b, issues, path) || !ReadMember(j, "a", read.a, issues, path)) {
    return false;
  }
  value = read;
  return true;
}

OrderedJson FieldCodec<Color32>::Write(const Color32& value) {
  return {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& value, const std::string& path,
                                      FieldIssues& issues) {
  if (!detail::ExpectObject(j, path, issues)) return false;
  // Starting from the current keys and modes means that JSON with only "preWrapMode" changes that
  // mode and keeps the rest.
  std::vector<Keyframe> keys = value.Keys();
  WrapMode pre = value.PreWrapMode(), post = value.PostWrapMode();
  if (!ReadMember(j, "keys", keys, issues, path) || !ReadMember(j, "preWrapMode", pre, issues, path) ||
      !ReadMember(j, "postWrapMode", post, issues, path)) {
    return false;
  }
  // No setter runs until all three members have read, so the curve never ends up with new keys and
  // old modes after a failure.
  value.SetKeys(std::move(keys));
  value.SetPreWrapMode(pre);
  value.SetPostWrapMode(post);
  return true;
}

OrderedJson FieldCodec<AnimationCurve>::Write(const AnimationCurve& value) {
  return {{"keys", FieldCodec<std::vector<Keyframe>>::Write(value.Keys())},
          {"preWrapMode", FieldCodec<WrapMode>::Write(value.PreWrapMode())},
          {"postWrapMode", FieldCodec<WrapMode>::Write(value.PostWrapMode())}};
}

namespace {

bool ReadColorKey(const Json& j, GradientColorKey& key, const std::string& path, FieldIssues& issues) {
  if (!detail::ExpectObject(j, path, issues)) return false;
  GradientColorKey read = key;
  if (!ReadMember(j, "color", read.color, issues, path) || !ReadMember(j, "time", read.time, issues, path)) {
    return false;
  }
  key = read;
  return true;
}

bool ReadAlphaKey(const Json& j, GradientAlphaKey& key, const std::string& path, FieldIssues& issues) {
  if (!detail::ExpectObject(j, path, issues)) return false;
  GradientAlphaKey read = key;
  if (!ReadMember(j, "alpha", read.alpha, issues, path) || !ReadMember(j, "time", read.time, issues, path)) {
    return false;
  }
  key = read;
  return true;
}

// Reads one list of gradient keys, with readKey handling each element. A missing list leaves keys
// as they are and counts as success; an empty list clears them.
template <class Key, class ReadKey>
bool ReadKeys(const Json& j, const char* name, std::vector<Key>& keys, ReadKey readKey, const std::string& path,
              FieldIssues& issues) {
  auto it = j.find(name);
  if (it == j.end()) return true;
  const std::string listPath = detail::MemberPath(path, name);
  if (!it->is_array()) {
    detail::AddIssue(issues, listPath, "a list", *it);
    return false;
  }
  // The elements start as fresh keys, not as the old ones at the same index, so a member missing
  // from an element takes the key type's default.
  std::vector<Key> read(it->size());
  for (size_t i = 0; i < it->size(); ++i) {
    // The index goes into the path, so a bad time in the third colour key is reported at
    // "colorKeys[2].time", after the gradient's own path.
    if (!readKey((*it)[i], read[i], listPath + "[" + std::to_string(i) + "]", issues)) return false;
  }
  keys = std::move(read);
  return true;
}

}  // namespace

bool FieldCodec<Gradient>::Read(const Json& j, Gradient& value, const std::string& path, FieldIssues& issues) {
  if (!detail::ExpectObject(j, path, issues)) return false;
  std::vector<GradientColorKey> colorKeys = value.ColorKeys();
  std::vector<GradientAlphaKey> alphaKeys = value.AlphaKeys();
  GradientMode mode = value.Mode();
  if (!ReadKeys(j, "colorKeys", colorKeys, ReadColorKey, path, issues) ||
      !ReadKeys(j, "alphaKeys", alphaKeys, ReadAlphaKey, path, issues) ||
      !ReadMember(j, "mode", mode, issues, path)) {
    return false;
  }
  // Reached only when both lists and the mode have read; the two lists are handed over in one
  // call.
  value.SetKeys(std::move(colorKeys), std::move(alphaKeys));
  value.SetMode(mode);
  return true;
}

OrderedJson FieldCodec<Gradient>::Write(const Gradient& value) {
  OrderedJson colorKeys = OrderedJson::array();
  for (const auto& key : value.ColorKeys()) {
    // FloatJson is also what FieldCodec<float> writes with, so key times take the same form as
    // other float fields.
    colorKeys.push_back({{"color", FieldCodec<Color>::Write(key.color)}, {"time", detail::FloatJson(key.time)}});
  }
  OrderedJson alphaKeys = OrderedJson::array();
  for (const auto& key : value.AlphaKeys()) {
    alphaKeys.push_back({{"alpha", detail::FloatJson(key.alpha)}, {"time", detail::FloatJson(key.time)}});
  }
  return {{"colorKeys", std::move(colorKeys)}, {"alphaKeys", std::move(alphaKeys)},
          {"mode", FieldCodec<GradientMode>::Write(value.Mode())}};
}

}  // namespace engine
