/*
 * Classifies values by kind and decides whether arguments match a parameter list. Method calls and
 * constructor selection both rest on FitAll, and KindList describes the same kinds in error
 * messages.
 */
#include "runtime/hotrt/HotValue.h"

namespace runtime::hotrt {

// The cast works only while the enum and the variant list their entries in the same order: an
// int32_t has index 2, which is Int32.
HotValueKind KindOf(const HotValue& value) { return static_cast<HotValueKind>(value.index()); }

std::string_view HotValueKindName(HotValueKind kind) {
  switch (kind) {
    case HotValueKind::Null: return "null";
    case HotValueKind::Bool: return "bool";
    case HotValueKind::Int32: return "int32";
    case HotValueKind::Int64: return "int64";
    case HotValueKind::Float: return "float";
    case HotValueKind::Double: return "double";
    case HotValueKind::Text: return "text";
    case HotValueKind::Bytes: return "bytes";
    case HotValueKind::EngineObject: return "engine object";
    case HotValueKind::HotObject: return "hot object";
  }
  return "?";
}

bool IsReferenceKind(HotValueKind kind) {
  return kind == HotValueKind::Text || kind == HotValueKind::Bytes || kind == HotValueKind::EngineObject ||
         kind == HotValueKind::HotObject;
}

bool Fits(const HotValue& value, HotValueKind parameter) {
  const HotValueKind kind = KindOf(value);
  // An int32 does not fit an Int64 parameter, and null fits Text but not Bool.
  return kind == parameter || (kind == HotValueKind::Null && IsReferenceKind(parameter));
}

bool FitAll(std::span<const HotValue> values, std::span<const HotValueKind> parameters) {
  // Comparing sizes first keeps the indexing below in range; two empty lists fit.
  if (values.size() != parameters.size()) return false;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!Fits(values[i], parameters[i])) return false;
  }
  return true;
}

std::string KindList(std::span<const HotValueKind> kinds) {
  std::string text = "(";
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) text += ", ";
    // Two kinds, Bytes and Int32, give "(bytes, int32)"; an empty list gives "()".
    text += HotValueKindName(kinds[i]);
  }
  return text + ")";
}

std::string KindList(std::span<const HotValue> values) {
  std::vector<HotValueKind> kinds;
  for (const auto& value : values) kinds.push_back(KindOf(value));
  return KindList(kinds);
}

}  // namespace runtime::hotrt
