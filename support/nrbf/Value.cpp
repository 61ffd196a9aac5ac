/*
 * Makes the values of a stream and gives checked access to them, with deep comparison on top. The
 * factories wrap their argument in the variant, and Kind is read from its index, so the two orders
 * must agree. SameContent recurses through SameClass and SameArray.
 */
#include "support/nrbf/Value.h"

namespace support::nrbf {

const ValuePtr& Value::Null() {
  // Every call returns the same node, so code such as the resolver can find nulls by comparing
  // pointers.
  static const ValuePtr null = std::make_shared<const Value>(Made{}, Data{});
  return null;
}

ValuePtr Value::Of(support::nrbf::Primitive primitive) {
  return std::make_shared<const Value>(Made{}, Data{std::move(primitive)});
}

ValuePtr Value::String(std::string text) { return std::make_shared<const Value>(Made{}, Data{std::move(text)}); }

ValuePtr Value::Class(ClassValue instance) { return std::make_shared<const Value>(Made{}, Data{std::move(instance)}); }

ValuePtr Value::Array(ArrayValue array) { return std::make_shared<const Value>(Made{}, Data{std::move(array)}); }

const Primitive& Value::AsPrimitive() const {
  if (const auto* value = std::get_if<support::nrbf::Primitive>(&data_)) return *value;
  // Mismatch does not return, so no return is needed after it.
  Mismatch("primitive");
}

const std::string& Value::AsString() const {
  if (const auto* value = std::get_if<std::string>(&data_)) return *value;
  Mismatch("string");
}

const ClassValue& Value::AsClass() const {
  if (const auto* value = std::get_if<ClassValue>(&data_)) return *value;
  Mismatch("class instance");
}

const ArrayValue& Value::AsArray() const {
  if (const auto* value = std::get_if<ArrayValue>(&data_)) return *value;
  Mismatch("array");
}

std::string Value::Describe() const {
  switch (GetKind()) {
    case Kind::Null: return "null";
    case Kind::Primitive: return std::string(PrimitiveTypeName(TypeOf(std::get<support::nrbf::Primitive>(data_))));
    case Kind::String: return "string";
    case Kind::Class: return "class " + std::get<ClassValue>(data_).ClassName();
    case Kind::Array: return "array";
  }
  return "value";
}

void Value::Mismatch(std::string_view expected) const {
  // A null read as a string gives "string expected, null found".
  throw NrbfError(std::string(expected) + " expected, " + Describe() + " found");
}

namespace {

bool SameClass(const ClassValue& a, const ClassValue& b) {
  const ClassLayout& x = a.Layout();
  const ClassLayout& y = b.Layout();
  // Layouts are compared by content, as equal classes may have separate layout objects. Once they
  // agree, members pair up by index.
  if (x.className != y.className || x.libraryName != y.libraryName || x.memberNames != y.memberNames ||
      x.memberTypes != y.memberTypes || a.Inlined() != b.Inlined()) {
    return false;
  }
  for (std::size_t i = 0; i < a.MemberCount(); ++i) {
    if (!SameContent(a.MemberValue(i), b.MemberValue(i))) return false;
  }
  return true;
}

bool SameArray(const ArrayValue& a, const ArrayValue& b) {
  // Shape and lengths come first: a 2 by 3 array and a 3 by 2 one both hold six elements but
  // differ.
  if (a.Shape() != b.Shape() || a.Lengths() != b.Lengths() || a.LowerBounds() != b.LowerBounds() ||
      a.ElementType() != b.ElementType()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Size(); ++i) {
    if (!SameContent(a.At(i), b.At(i))) return false;
  }
  return true;
}

}  // namespace

bool SameContent(const Value& a, const Value& b) {
  // One node equals itself, which spares walking a shared subtree.
  if (&a == &b) return true;
  // Kinds must match before the accessors below, which raise on another kind.
  if (a.GetKind() != b.GetKind()) return false;
  switch (a.GetKind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Primitive: return SamePrimitive(a.AsPrimitive(), b.AsPrimitive());
    case Value::Kind::String: return a.AsString() == b.AsString();
    case Value::Kind::Class: return SameClass(a.AsClass(), b.AsClass());
    case Value::Kind::Array: return SameArray(a.AsArray(), b.AsArray());
  }
  return false;
}

}  // namespace support::nrbf
