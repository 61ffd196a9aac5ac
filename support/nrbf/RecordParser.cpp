/*
 * Turns the record sequence into a list of objects, each with its values and its still unresolved
 * references. Parse takes the top-level records, and ReadObject handles one object and descends
 * through ReadValueRecord into objects written inside it. The record reader and this class consume
 * the same byte source, so the order of calls is the order of bytes in the stream. Each object is
 * registered under its id, and its references end up as one contiguous range in the shared list.
 */
#include "support/nrbf/RecordParser.h"

#include <limits>
#include <utility>

#include "support/nrbf/Limits.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

}  // namespace

// Reads the header, then top-level records until the message end. The start offset is taken before
// the code byte, so errors point at the record itself. The result is moved out at the end, so a
// parser serves for one call.
ParsedStream RecordParser::Parse() {
  parsed_.rootId = records_.ReadHeader();
  for (;;) {
    std::size_t start = in_.Offset();
    if (in_.AtEnd()) in_.Fail("stream ends before its message end", start);
    uint8_t code = in_.Byte();
    if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
    if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      records_.ReadLibrary(start);
    } else if (RecordReader::IsObjectRecord(code)) {
      ReadObject(static_cast<RecordType>(code), start, 0, false);
    } else {
      records_.RejectRecord(code, start);
    }
  }
  return std::move(parsed_);
}

// The id is indexed under the current object count, which is the position emplace_back then gives
// the new object. The two steps must stay together.
ParsedObject& RecordParser::Register(int32_t id, ParsedObject::Kind kind, std::size_t start) {
  if (id == 0) in_.Fail("object id 0", start);
  // This cap keeps position + 1 within the 32-bit slots of the index.
  if (parsed_.objects.size() >= std::numeric_limits<uint32_t>::max() - 1) in_.Fail("too many objects", start);
  if (!parsed_.index.Insert(id, parsed_.objects.size())) {
    in_.Fail("object " + std::to_string(id) + " defined twice", start);
  }
  ParsedObject& object = parsed_.objects.emplace_back();
  object.kind = kind;
  object.offset = start;
  return object;
}

int32_t RecordParser::ReadObject(RecordType type, std::size_t start, int depth, bool inlined) {
  // Top-level objects have depth 0 and each nested one adds 1, so depth 256 is accepted and 257
  // fails. This bounds the recursion through ReadValueRecord.
  if (depth > kMaxNesting) in_.Fail("objects nested deeper than " + std::to_string(kMaxNesting), start);
  int32_t id = in_.Int32();
  if (type == RecordType::BinaryObjectString) {
    ReadString(id, start);
    return id;
  }
  bool isClass = type == RecordType::ClassWithId || type == RecordType::SystemClassWithMembersAndTypes ||
                 type == RecordType::ClassWithMembersAndTypes;
  // Registered before its contents are read, so nested objects get later positions. The reference
  // stays valid while they are added because appending to a deque does not move its elements.
  ParsedObject& object = Register(id, isClass ? ParsedObject::Kind::Class : ParsedObject::Kind::Array, start);
  object.inlined = isClass && inlined;
  switch (type) {
    case RecordType::ClassWithId:
      object.classLayout = records_.ClassLayoutOf(in_.Int32(), start);
      ReadMemberValues(object, depth);
      break;
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      // The layout is also kept under this object's id, where later class-with-id records find it.
      object.classLayout = records_.ReadClassWithTypes(id, type == RecordType::SystemClassWithMembersAndTypes);
      ReadMemberValues(object, depth);
      break;
    case RecordType::BinaryArray:
      object.arrayLayout = records_.ReadBinaryArrayLayout();
      ReadArrayElements(object, start, depth);
      break;
    default: ReadSingleArray(object, type, start, depth); break;
  }
  return id;
}

ValuePtr RecordParser::ReadString(int32_t id, std::size_t start) {
  std::string text = in_.String();
  ParsedObject& object = Register(id, ParsedObject::Kind::String, start);
  object.text = Value::String(std::move(text));
  return object.text;
}

void RecordParser::ReadMemberValues(ParsedObject& object, int depth) {
  const ClassLayout& layout = *object.classLayout;
  // Each member value takes a byte at least; a class-with-id record may reuse a long layout.
  if (layout.memberTypes.size() > in_.Remaining()) {
    in_.Fail(Number(layout.memberTypes.size()) + " members exceed the " + Number(in_.Remaining()) + " bytes left",
             object.offset);
  }
  object.values.reserve(layout.memberTypes.size());
  std::vector<PendingReference> references;
  for (const MemberType& type : layout.memberTypes) {
    // A member declared primitive has its bare value in the stream, with no record code before it.
    if (type.kind == BinaryType::Primitive) {
      object.values.push_back(Value::Of(in_.ReadPrimitive(type.primitive)));
    } else {
      // Room 0 makes a null run in a member slot an error.
      AddValue(object, ReadValueRecord(depth, 0), references);
    }
  }
  KeepReferences(object, references);
}

void RecordParser::AddValue(ParsedObject& object, Element element, std::vector<PendingReference>& references) {
  // An empty pointer marks a reference; a null in the stream is a Value::Null() instead. The slot
  // is the size before the push below, and the empty value is still pushed so that later values
  // keep their places.
  if (!element.value) {
    references.push_back(
        PendingReference{static_cast<uint32_t>(object.values.size()), element.reference, 0, element.offset});
  }
  object.values.push_back(std::move(element.value));
}

// Called once all of the object's values are read. Nested objects append their references
// meanwhile, so writing to the shared list earlier would mix the ranges. If an outer object has
// two references and its nested object one, the nested range starts at 0 and the outer one at 1.
void RecordParser::KeepReferences(ParsedObject& object, const std::vector<PendingReference>& references) {
  object.firstReference = parsed_.references.size();
  object.referenceCount = references.size();
  parsed_.references.insert(parsed_.references.end(), references.begin(), references.end());
}

void RecordParser::ReadSingleArray(ParsedObject& object, RecordType type, std::size_t start, int depth) {
  int32_t length = records_.ReadArrayLength();
  ArrayLayout& layout = *(object.arrayLayout = std::make_shared<ArrayLayout>());
  layout.lengths = {length};
  auto count = static_cast<std::size_t>(length);
  if (type == RecordType::ArraySinglePrimitive) {
    PrimitiveType primitive = records_.ReadPrimitiveType();
    layout.elementType = MemberType::PrimitiveOf(primitive);
    // Chars in this record are read as one run, whereas ReadArrayElements reads them one at a
    // time.
    ReadPrimitiveElements(object, primitive, count, primitive == PrimitiveType::Char, start);
  } else {
    layout.elementType = type == RecordType::ArraySingleString ? MemberType::String() : MemberType::Object();
    ReadElements(object, count, start, depth);
  }
}

void RecordParser::ReadArrayElements(ParsedObject& object, std::size_t start, int depth) {
  const ArrayLayout& layout = *object.arrayLayout;
  uint64_t count = 1;
  // The product cannot overflow, as ReadBinaryArrayLayout has already held it to the int32
  // maximum. Lengths 2 and 3 give 6 elements.
  for (int32_t length : layout.lengths) count *= static_cast<uint64_t>(length);
  if (layout.elementType.kind == BinaryType::Primitive) {
    ReadPrimitiveElements(object, layout.elementType.primitive, static_cast<std::size_t>(count), false, start);
  } else {
    ReadElements(object, static_cast<std::size_t>(count), start, depth);
  }
}

void RecordParser::ReadPrimitiveElements(ParsedObject& object, PrimitiveType type, std::size_t count, bool charRun,
                                         std::size_t start) {
  auto size = static_cast<std::size_t>(MinimumSize(type));
  // Dividing avoids the overflow that count * size could have. With 10 bytes left and Int32
  // elements, 10 / 4 allows 2, so a count of 3 fails before memory is reserved.
  if (count > in_.Remaining() / size) {
    in_.Fail("array of " + Number(count) + " " + std::string(PrimitiveTypeName(type)) + " exceeds the " +
                 Number(in_.Remaining()) + " bytes left",
             start);
  }
  object.values.reserve(count);
  if (charRun) {
    for (char16_t unit : in_.Chars(count)) object.values.push_back(Value::Of(unit));
    return;
  }
  for (std::size_t i = 0; i < count; ++i) object.values.push_back(Value::Of(in_.ReadPrimitive(type)));
}

void RecordParser::ReadElements(ParsedObject& object, std::size_t count, std::size_t start, int depth) {
  records_.CountElements(count, start);
  object.values.reserve(count);
  std::vector<PendingReference> references;
  while (object.values.size() < count) {
    // The room passed shrinks as values arrive: after one value of five, a null run may cover at
    // most four. A run is at least 1 long, so the loop moves on each time.
    Element element = ReadValueRecord(depth, count - object.values.size());
    if (element.nulls == 0) {
      AddValue(object, std::move(element), references);
    } else {
      object.values.insert(object.values.end(), element.nulls, Value::Null());
    }
  }
  KeepReferences(object, references);
}

RecordParser::Element RecordParser::ReadValueRecord(int depth, std::size_t room) {
  for (;;) {
    std::size_t start = in_.Offset();
    uint8_t code = in_.Byte();
    switch (static_cast<RecordType>(code)) {
      // A library record fills no slot, so the loop goes on to the next record.
      case RecordType::BinaryLibrary: records_.ReadLibrary(start); continue;
      case RecordType::BinaryObjectString: {
        int32_t id = in_.Int32();
        // A string is returned as a finished value and needs no resolving here; it is registered
        // as well, so references elsewhere can find it.
        return {ReadString(id, start)};
      }
      case RecordType::MemberReference: {
        int32_t id = in_.Int32();
        if (id == 0) in_.Fail("reference to object 0", start);
        return {nullptr, id, start};
      }
      case RecordType::ObjectNull: return {Value::Null()};
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType type = records_.ReadPrimitiveType();
        return {Value::Of(in_.ReadPrimitive(type))};
      }
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple:
        return {nullptr, 0, 0, records_.ReadNullRun(code, room, start)};
      default:
        if (!RecordReader::IsObjectRecord(code)) records_.RejectRecord(code, start);
        // A nested object is answered as a reference to its own id, so it is resolved the same way
        // as one written elsewhere.
        return {nullptr, ReadObject(static_cast<RecordType>(code), start, depth + 1, true), start};
    }
  }
}

}  // namespace support::nrbf
