/*
 * Writes a value tree as one object stream: the header, then each queued object as its own record,
 * then the end mark. Strings met in a slot are written in place the first time, inlined class
 * instances every time, and other objects are queued and referred to by id. Object, library and
 * inline ids all come from one count, so the order of lookups decides the numbers in the stream. A
 * library record must come out before the record that names it, which WriteClass and WriteArray
 * see to before they start theirs.
 */
#include "support/nrbf/Writer.h"

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "support/nrbf/ByteWriter.h"
#include "support/nrbf/Limits.h"
#include "support/nrbf/RecordType.h"

namespace support::nrbf {

namespace {

void Record(ByteWriter& out, RecordType type) { out.Byte(static_cast<uint8_t>(type)); }

// The library an object's type comes from: its own, or its elements' for an array.
std::string_view LibraryOf(const Value& value) {
  if (value.GetKind() == Value::Kind::Class) return value.AsClass().LibraryName();
  if (value.GetKind() == Value::Kind::Array && value.AsArray().ElementType().kind == BinaryType::Class) {
    return value.AsArray().ElementType().libraryName;
  }
  return {};
}

class StreamWriter {
 public:
  std::vector<uint8_t> Write(const Value& root) {
    // Only strings, classes and arrays have a record of their own that the header can name by id.
    if (root.GetKind() == Value::Kind::Null || root.GetKind() == Value::Kind::Primitive) {
      throw NrbfError("a " + root.Describe() + " root cannot be written");
    }
    bool isNew = false;
    int32_t rootId = IdOf(&root, isNew);
    Record(out_, RecordType::SerializedStreamHeader);
    out_.Int32(rootId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
    queue_.push_back(&root);
    while (!queue_.empty()) {
      const Value* next = queue_.front();
      queue_.pop_front();
      WriteObject(*next, ids_.at(next));
    }
    Record(out_, RecordType::MessageEnd);
    return out_.Take();
  }

 private:
  struct Metadata {
    int32_t id = 0;
    std::shared_ptr<const ClassLayout> layout;
  };

  // The formatter counts one id for every object it looks up, known or not, except a repeat of the
  // object looked up just before; a new object takes the count's value.
  int32_t NextCount() {
    // Refusing the last value keeps the increment from overflowing.
    if (count_ == std::numeric_limits<int32_t>::max()) throw NrbfError("too many objects to write");
    return count_++;
  }

  int32_t IdOf(const Value* value, bool& isNew) {
    if (value == previous_) {
      isNew = false;
      return previousId_;
    }
    int32_t count = NextCount();
    // Looking up A, B, A, A and C from a count of 1 gives ids 1, 2, 1, 1 and 4: the second A uses
    // up 3, the repeat right after it nothing.
    auto [entry, inserted] = ids_.try_emplace(value, count);
    isNew = inserted;
    previous_ = value;
    previousId_ = entry->second;
    return entry->second;
  }

  // Value-type instances written in place take a negative id and are never looked up again.
  int32_t InlineId() { return -NextCount(); }

  int32_t LibraryId(std::string_view name) {
    if (name.empty()) throw NrbfError("class type without a library");
    auto found = libraries_.find(std::string(name));
    if (found != libraries_.end()) return found->second;
    int32_t id = NextCount();
    // The next lookup counts even if it is for the same object as before the library.
    previous_ = nullptr;
    libraries_.emplace(std::string(name), id);
    // The record goes straight to the output, so a new name must not come up in the middle of
    // another record.
    Record(out_, RecordType::BinaryLibrary);
    out_.Int32(id);
    out_.String(name);
    return id;
  }

  void WriteObject(const Value& value, int32_t id) {
    switch (value.GetKind()) {
      case Value::Kind::String:
        Record(out_, RecordType::BinaryObjectString);
        out_.Int32(id);
        out_.String(value.AsString());
        break;
      // Depth counts inlined instances nested in one another, so each queued object starts at 0.
      case Value::Kind::Class: WriteClass(value.AsClass(), id, 0); break;
      case Value::Kind::Array: WriteArray(value.AsArray(), id, 0); break;
      default: throw NrbfError("a " + value.Describe() + " cannot be written as an object");
    }
  }

  void WriteClass(const ClassValue& instance, int32_t id, int depth) {
    if (depth > kMaxNesting) throw NrbfError("objects nested deeper than " + std::to_string(kMaxNesting));
    const ClassLayout& layout = instance.Layout();
    // The count starts at 1, so 0 can stand for no library.
    int32_t libraryId = layout.libraryName.empty() ? 0 : LibraryId(layout.libraryName);
    // Libraries of the members' types come before the class record that names them.
    for (std::size_t i = 0; i < instance.MemberCount(); ++i) {
      const MemberType& type = layout.memberTypes[i];
      if (type.kind == BinaryType::Primitive || type.kind == BinaryType::String) continue;
      const Value& value = instance.MemberValue(i);
      // A value's own class may come from another library than the declared type, as in a slot
      // typed Object.
      std::string_view library = value.IsNull() ? std::string_view(type.libraryName) : LibraryOf(value);
      if (!library.empty()) LibraryId(library);
      // WriteTypeInfo puts this id inside the class record, so its library record has to be out by
      // then.
      if (type.kind == BinaryType::Class) LibraryId(type.libraryName);
    }
    auto known = metadata_.find(layout.className);
    // With the same names and types as the first record of this class name, the instance can refer
    // to that record's object instead of repeating them. That id is negative if the object was an
    // inlined one.
    bool reuse = known != metadata_.end() && known->second.layout->memberNames == layout.memberNames &&
                 known->second.layout->memberTypes == layout.memberTypes;
    if (reuse) {
      Record(out_, RecordType::ClassWithId);
      out_.Int32(id);
      out_.Int32(known->second.id);
    } else {
      Record(out_, libraryId == 0 ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      out_.Int32(id);
      out_.String(layout.className);
      out_.Int32(static_cast<int32_t>(layout.memberNames.size()));
      for (const std::string& name : layout.memberNames) out_.String(name);
      // All kinds come first, then the details: an Int32 and a String member give two kind bytes
      // and then one primitive type byte.
      for (const MemberType& type : layout.memberTypes) out_.Byte(static_cast<uint8_t>(type.kind));
      for (const MemberType& type : layout.memberTypes) WriteTypeInfo(type);
      if (libraryId != 0) out_.Int32(libraryId);
      // Registered before the members are written, so an inlined instance of the same class among
      // them can already refer to it. A differing later layout does not replace the first.
      if (known == metadata_.end()) metadata_.emplace(layout.className, Metadata{id, instance.SharedLayout()});
    }
    for (std::size_t i = 0; i < instance.MemberCount(); ++i) {
      WriteMember(layout, i, instance.MemberPtr(i), depth);
    }
  }

  void WriteTypeInfo(const MemberType& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!IsValuePrimitive(static_cast<uint8_t>(type.primitive))) throw NrbfError("member type without a primitive");
        out_.Byte(static_cast<uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass: out_.String(type.className); break;
      case BinaryType::Class:
        out_.String(type.className);
        out_.Int32(LibraryId(type.libraryName));
        break;
      default: break;
    }
  }

  void WriteMember(const ClassLayout& layout, std::size_t index, const ValuePtr& value, int depth) {
    const MemberType& type = layout.memberTypes[index];
    if (type.kind == BinaryType::Primitive) {
      // The value is written without a type byte, so a reader relies on the declared type and a
      // mismatch would garble all that follows.
      if (value->GetKind() != Value::Kind::Primitive || TypeOf(value->AsPrimitive()) != type.primitive) {
        throw NrbfError("member " + layout.memberNames[index] + " of " + layout.className + " is declared " +
                        std::string(PrimitiveTypeName(type.primitive)) + " but holds " + value->Describe());
      }
      out_.WritePrimitive(value->AsPrimitive());
      return;
    }
    if (value->IsNull()) {
      Record(out_, RecordType::ObjectNull);
      return;
    }
    WriteValueRecord(*value, depth);
  }

  // A non-null value in a slot typed as an object, string, class or array.
  void WriteValueRecord(const Value& value, int depth) {
    switch (value.GetKind()) {
      case Value::Kind::Primitive:
        Record(out_, RecordType::MemberPrimitiveTyped);
        out_.Byte(static_cast<uint8_t>(TypeOf(value.AsPrimitive())));
        out_.WritePrimitive(value.AsPrimitive());
        return;
      case Value::Kind::String: {
        bool isNew = false;
        int32_t id = IdOf(&value, isNew);
        if (isNew) {
          Record(out_, RecordType::BinaryObjectString);
          out_.Int32(id);
          out_.String(value.AsString());
        } else {
          Reference(id);
        }
        return;
      }
      case Value::Kind::Class:
        // Nested in place; this is the one path where WriteClass recurses and depth grows.
        if (value.AsClass().Inlined()) {
          WriteClass(value.AsClass(), InlineId(), depth + 1);
          return;
        }
        break;
      default: break;
    }
    bool isNew = false;
    int32_t id = IdOf(&value, isNew);
    // Queued only when new, so each object is written once; the reference may come before the
    // object's record.
    if (isNew) queue_.push_back(&value);
    Reference(id);
  }

  void Reference(int32_t id) {
    Record(out_, RecordType::MemberReference);
    out_.Int32(id);
  }

  void WriteArray(const ArrayValue& array, int32_t id, int depth) {
    const MemberType& element = array.ElementType();
    if (element.kind == BinaryType::Class) LibraryId(element.libraryName);
    // The short records have no place for shape, rank or bounds, nor for a class name, so other
    // arrays take the general record.
    bool shortForm = array.Shape() == ArrayShape::Single &&
                     (element.kind == BinaryType::Primitive || element.kind == BinaryType::String ||
                      element.kind == BinaryType::Object);
    if (shortForm) {
      Record(out_, element.kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                   : element.kind == BinaryType::String  ? RecordType::ArraySingleString
                                                         : RecordType::ArraySingleObject);
      out_.Int32(id);
      out_.Int32(array.Lengths()[0]);
      if (element.kind == BinaryType::Primitive) WriteTypeInfo(element);
    } else {
      Record(out_, RecordType::BinaryArray);
      out_.Int32(id);
      out_.Byte(static_cast<uint8_t>(array.Shape()));
      out_.Int32(static_cast<int32_t>(array.Lengths().size()));
      for (int32_t length : array.Lengths()) out_.Int32(length);
      for (int32_t bound : array.LowerBounds()) out_.Int32(bound);
      out_.Byte(static_cast<uint8_t>(element.kind));
      WriteTypeInfo(element);
    }
    if (element.kind == BinaryType::Primitive) {
      WritePrimitiveElements(array, shortForm);
    } else {
      WriteElements(array, depth);
    }
  }

  void WritePrimitiveElements(const ArrayValue& array, bool shortForm) {
    const PrimitiveType type = array.ElementType().primitive;
    // Elements are written bare, so each must match the declared type; all are checked before the
    // first goes out.
    for (const ValuePtr& element : array.Elements()) {
      if (element->GetKind() != Value::Kind::Primitive || TypeOf(element->AsPrimitive()) != type) {
        throw NrbfError("array of " + std::string(PrimitiveTypeName(type)) + " holds " + element->Describe());
      }
    }
    if (shortForm && type == PrimitiveType::Char) {
      std::vector<char16_t> chars;
      chars.reserve(array.Size());
      for (const ValuePtr& element : array.Elements()) chars.push_back(element->As<char16_t>());
      out_.Chars(chars);
      return;
    }
    for (const ValuePtr& element : array.Elements()) out_.WritePrimitive(element->AsPrimitive());
  }

  void WriteElements(const ArrayValue& array, int depth) {
    std::size_t nulls = 0;
    for (const ValuePtr& element : array.Elements()) {
      // Nulls are held back and written as one run: a, null, null, b, null gives a, a run of two,
      // b and a single null.
      if (element->IsNull()) {
        ++nulls;
        continue;
      }
      WriteNulls(nulls);
      nulls = 0;
      WriteValueRecord(*element, depth);
    }
    WriteNulls(nulls);
  }

  void WriteNulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
      Record(out_, RecordType::ObjectNull);
    } else if (count < 256) {
      // A run of 255 is the longest whose length fits one byte.
      Record(out_, RecordType::ObjectNullMultiple256);
      out_.Byte(static_cast<uint8_t>(count));
    } else {
      Record(out_, RecordType::ObjectNullMultiple);
      out_.Int32(static_cast<int32_t>(count));
    }
  }

  ByteWriter out_;
  int32_t count_ = 1;
  // Last object looked up, with its id below; null after a new library.
  const Value* previous_ = nullptr;
  int32_t previousId_ = 0;
  // Keyed by address: equal strings in separate nodes are written twice, and the whole tree must
  // outlive the writing.
  std::unordered_map<const Value*, int32_t> ids_;
  std::unordered_map<std::string, int32_t> libraries_;
  std::unordered_map<std::string, Metadata> metadata_;
  std::deque<const Value*> queue_;
};

}  // namespace

// A new StreamWriter for each call, so no ids carry over between streams.
std::vector<uint8_t> Writer::Write(const Value& root) { return StreamWriter().Write(root); }

}  // namespace support::nrbf
