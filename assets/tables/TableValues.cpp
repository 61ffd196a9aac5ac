/*
 * Converts optional texts to and from stream values and builds the list objects that hold records
 * or texts. A writer prepares its class layout and one empty array when constructed, and Make
 * hands both to GenericList, so that work is not repeated per list. An absent text or text list
 * becomes a null value, while an empty text list still goes through GenericList.
 */
#include "assets/tables/TableValues.h"

#include "support/nrbf/GenericList.h"
#include "assets/tables/TableNames.h"

namespace assets::tables {

using support::nrbf::Value;
using support::nrbf::ValuePtr;
using support::nrbf::MemberType;
using support::nrbf::ArrayValue;
using support::nrbf::GenericList;
using support::nrbf::StringPool;

std::optional<std::string> TextOf(const Value& value) {
  if (value.IsNull()) return std::nullopt;
  return value.AsString();
}

ValuePtr TextValue(const std::optional<std::string>& text, StringPool& pool) {
  return text ? pool.Text(*text) : Value::Null();
}

std::string ListClassOf(std::string_view recordClass) {
  return GenericList::ClassName(std::string(recordClass) + ", " + std::string(kHostLibrary));
}

std::string TextListClass() {
  return GenericList::ClassName(std::string(kStringType) + ", " + std::string(kCoreLibrary));
}

// The initialisers run in the order the members are declared: elementType_ must stay declared
// before empty_, which is built from it.
ListWriter::ListWriter(std::string_view recordClass)
    : layout_(GenericList::Layout(ListClassOf(recordClass),
                                  MemberType::Class(std::string(recordClass) + "[]", std::string(kHostLibrary)))),
      elementType_(MemberType::Class(std::string(recordClass), std::string(kHostLibrary))),
      empty_(Value::Array(ArrayValue(elementType_, {}))) {}

ValuePtr ListWriter::Make(std::vector<ValuePtr> items) const {
  return GenericList::Make(layout_, elementType_, std::move(items), empty_);
}

TextListWriter::TextListWriter()
    : layout_(GenericList::Layout(TextListClass(), MemberType::StringArray())),
      empty_(Value::Array(ArrayValue(MemberType::String(), {}))) {}

ValuePtr TextListWriter::Make(const std::optional<std::vector<std::optional<std::string>>>& texts,
                              StringPool& pool) const {
  if (!texts) return Value::Null();
  std::vector<ValuePtr> items;
  items.reserve(texts->size());
  // An absent text becomes a null item instead of being skipped, so the positions and the count
  // stay those of texts.
  for (const std::optional<std::string>& text : *texts) items.push_back(TextValue(text, pool));
  return GenericList::Make(layout_, MemberType::String(), std::move(items), empty_);
}

}  // namespace assets::tables
