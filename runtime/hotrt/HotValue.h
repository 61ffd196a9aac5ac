#pragma once
// A value crossing into or out of hot-update code: an argument, a result, a constructor argument.
// Null fits the reference kinds (text, bytes, engine object, hot object); other kinds must match
// exactly, with no widening, so a call means the same on both sides.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/hotrt/HotObject.h"

namespace runtime::hotrt {

using HotBytes = std::shared_ptr<const std::vector<uint8_t>>;
using EngineObjectRef = engine::Ref<engine::Object>;
using HotObjectPtr = std::shared_ptr<HotObject>;

using HotValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, HotBytes, EngineObjectRef,
                              HotObjectPtr>;

// In the variant's order; Null is also the result kind of a method returning nothing.
enum class HotValueKind { Null, Bool, Int32, Int64, Float, Double, Text, Bytes, EngineObject, HotObject };

HotValueKind KindOf(const HotValue& value);
std::string_view HotValueKindName(HotValueKind kind);
bool IsReferenceKind(HotValueKind kind);
bool Fits(const HotValue& value, HotValueKind parameter);
bool FitAll(std::span<const HotValue> values, std::span<const HotValueKind> parameters);
// "(bytes, int32)", for messages.
std::string KindList(std::span<const HotValueKind> kinds);
std::string KindList(std::span<const HotValue> values);

}  // namespace runtime::hotrt
