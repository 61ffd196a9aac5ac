#pragma once
// One value of an object stream: null, a primitive, a string, a class instance or an array. Values
// are immutable and shared through ValuePtr; a reader never yields a null pointer, only null values.

#include <string>
#include <variant>

#include "support/nrbf/ArrayValue.h"
#include "support/nrbf/ClassValue.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Primitive.h"
#include "support/nrbf/ValuePtr.h"

namespace support::nrbf {

class Value {
 public:
  enum class Kind { Null, Primitive, String, Class, Array };

  static const ValuePtr& Null();
  static ValuePtr Of(Primitive primitive);
  static ValuePtr String(std::string text);
  static ValuePtr Class(ClassValue instance);
  static ValuePtr Array(ArrayValue array);

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Each accessor raises NrbfError when the value is of another kind.
  const Primitive& AsPrimitive() const;
  const std::string& AsString() const;
  const ClassValue& AsClass() const;
  const ArrayValue& AsArray() const;
  // The primitive of exactly the type T (int32_t for Int32, char16_t for Char, ...).
  template <typename T>
  const T& As() const {
    if (const auto* primitive = std::get_if<support::nrbf::Primitive>(&data_)) {
      if (const T* value = std::get_if<T>(primitive)) return *value;
    }
    Mismatch(PrimitiveTypeName(TypeOf(support::nrbf::Primitive(T{}))));
  }

  // "null", "Int32", "string", "class X", "array", for messages.
  std::string Describe() const;

 private:
  struct Made {};  // values are made by the factories above only

 public:
  using Data = std::variant<std::monostate, support::nrbf::Primitive, std::string, ClassValue, ArrayValue>;
  Value(Made, Data data) : data_(std::move(data)) {}

 private:
  [[noreturn]] void Mismatch(std::string_view expected) const;

  Data data_;
};

// Deep equality of content; sharing is not compared.
bool SameContent(const Value& a, const Value& b);

}  // namespace support::nrbf
