#pragma once
// What the two tables share when they are read from values and written as values.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/StringPool.h"
#include "support/nrbf/Value.h"

namespace assets::tables {

using support::nrbf::Value;
using support::nrbf::ValuePtr;
using support::nrbf::MemberType;
using support::nrbf::ClassLayout;
using support::nrbf::StringPool;

// A text member; a null text reads as none.
std::optional<std::string> TextOf(const Value& value);
// The value a text member is written as: the pool's string, or null for none.
ValuePtr TextValue(const std::optional<std::string>& text, StringPool& pool);

// "System.Collections.Generic.List`1[[<class>, <host library>]]" and the same for texts.
std::string ListClassOf(std::string_view recordClass);
std::string TextListClass();

// Lists of records of a host class, and lists of texts, as the formatter stores them.
class ListWriter {
 public:
  // Lists of the host class `recordClass`.
  explicit ListWriter(std::string_view recordClass);

  ValuePtr Make(std::vector<ValuePtr> items) const;
  const std::string& ClassName() const { return layout_->className; }

 private:
  std::shared_ptr<const ClassLayout> layout_;
  MemberType elementType_;
  ValuePtr empty_;
};

class TextListWriter {
 public:
  TextListWriter();

  ValuePtr Make(const std::optional<std::vector<std::optional<std::string>>>& texts, StringPool& pool) const;

 private:
  std::shared_ptr<const ClassLayout> layout_;
  ValuePtr empty_;
};

}  // namespace assets::tables
