#include "support/nrbf/RecordParser.h"

#include <limits>
#include <utility>

#include "support/nrbf/Limits.h"
#include "support/nrbf/Value.h"

namespace support::nrbf {

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

bool IsObjectRecord(uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

}  // namespace

ParsedStream RecordParser::Parse() {
  ReadHeader();
  for (;;) {
    std::size_t start = in_.Offset();
    if (in_.AtEnd()) in_.Fail("stream ends before its message end", start);
    uint8_t code = in_.Byte();
    if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
    if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      ReadLibrary(start);
    } else if (IsObjectRecord(code)) {
      ReadObject(static_cast<RecordType>(code), start, 0, false);
    } else {
      RejectRecord(code, start);
    }
  }
  return std::move(parsed_);
}

void RecordParser::ReadHeader() {
  if (in_.Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
    in_.Fail("stream does not start with a header", 0);
  }
  parsed_.rootId = in_.Int32();
  in_.Int32();  // header id: unused by object streams
  int32_t major = in_.Int32();
  int32_t minor = in_.Int32();
  if (major != 1 || minor != 0) {
    in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
  }
  if (parsed_.rootId == 0) in_.Fail("root object id 0", 1);
}

void RecordParser::ReadLibrary(std::size_t start) {
  int32_t id = in_.Int32();
  std::string name = in_.String();
  if (!libraries_.emplace(id, std::move(name)).second) {
    in_.Fail("library " + std::to_string(id) + " defined twice", start);
  }
}

const std::string& RecordParser::LibraryName(int32_t id, std::size_t at) const {
  auto found = libraries_.find(id);
  if (found == libraries_.end()) in_.Fail("unknown library " + std::to_string(id), at);
  return found->second;
}

ParsedObject& RecordParser::Register(int32_t id, ParsedObject::Kind kind, std::size_t start) {
  if (id == 0) in_.Fail("object id 0", start);
  if (parsed_.objects.size() >= std::numeric_limits<uint32_t>::max() - 1) in_.Fail("too many objects", start);
  if (!parsed_.index.Insert(id, parsed_.objects.size())) {
    in_.Fail("object " + std::to_string(id) + " defined twice", start);
  }
  ParsedObject& object = parsed_.objects.emplace_back();
  object.kind = kind;
  object.offset = start;
  return object;
}

void RecordParser::RejectRecord(uint8_t code, std::size_t start) const {
  auto type = static_cast<RecordType>(code);
  if (type == RecordType::SystemClassWithMembers || type == RecordType::ClassWithMembers) {
    in_.Fail("record " + std::to_string(code) + " (class without member types) not supported", start);
  }
  if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) {
    in_.Fail("unknown record " + std::to_string(code), start);
  }
  in_.Fail("unexpected record " + std::to_string(code), start);
}

int32_t RecordParser::ReadObject(RecordType type, std::size_t start, int depth, bool inlined) {
  if (depth > kMaxNesting) in_.Fail("objects nested deeper than " + std::to_string(kMaxNesting), start);
  int32_t id = in_.Int32();
  if (type == RecordType::BinaryObjectString) {
    ReadString(id, start);
    return id;
  }
  bool isClass = type == RecordType::ClassWithId || type == RecordType::SystemClassWithMembersAndTypes ||
                 type == RecordType::ClassWithMembersAndTypes;
  ParsedObject& object = Register(id, isClass ? ParsedObject::Kind::Class : ParsedObject::Kind::Array, start);
  object.inlined = isClass && inlined;
  switch (type) {
    case RecordType::ClassWithId: ReadClassWithId(object, start, depth); break;
    case RecordType::SystemClassWithMembersAndTypes: ReadClassWithTypes(object, id, true, depth); break;
    case RecordType::ClassWithMembersAndTypes: ReadClassWithTypes(object, id, false, depth); break;
    case RecordType::BinaryArray: ReadBinaryArray(object, start, depth); break;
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

void RecordParser::ReadClassWithId(ParsedObject& object, std::size_t start, int depth) {
  int32_t metadataId = in_.Int32();
  auto found = layouts_.find(metadataId);
  if (found == layouts_.end()) in_.Fail("class metadata of unknown object " + std::to_string(metadataId), start);
  object.classLayout = found->second;
  ReadMemberValues(object, depth);
}

void RecordParser::ReadClassWithTypes(ParsedObject& object, int32_t id, bool system, int depth) {
  auto layout = std::make_shared<ClassLayout>();
  layout->className = in_.String();
  std::size_t countAt = in_.Offset();
  int32_t count = in_.Int32();
  if (count < 0) in_.Fail("negative member count", countAt);
  // Each member takes at least a name byte and a type byte.
  if (static_cast<std::size_t>(count) > in_.Remaining() / 2) {
    in_.Fail("member count " + std::to_string(count) + " exceeds the " + Number(in_.Remaining()) + " bytes left",
             countAt);
  }
  layout->memberNames.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) layout->memberNames.push_back(in_.String());
  in_.Need(static_cast<std::size_t>(count));
  std::vector<BinaryType> kinds;
  kinds.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    std::size_t at = in_.Offset();
    uint8_t kind = in_.Byte();
    if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
      in_.Fail("unknown member type " + std::to_string(kind), at);
    kinds.push_back(static_cast<BinaryType>(kind));
  }
  layout->memberTypes.reserve(kinds.size());
  for (BinaryType kind : kinds) layout->memberTypes.push_back(ReadTypeInfo(kind));
  if (!system) {
    std::size_t at = in_.Offset();
    layout->libraryName = LibraryName(in_.Int32(), at);
  }
  layouts_.emplace(id, layout);
  object.classLayout = std::move(layout);
  ReadMemberValues(object, depth);
}

MemberType RecordParser::ReadTypeInfo(BinaryType kind) {
  MemberType type;
  type.kind = kind;
  switch (kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
    case BinaryType::SystemClass: type.className = in_.String(); break;
    case BinaryType::Class: {
      type.className = in_.String();
      std::size_t at = in_.Offset();
      type.libraryName = LibraryName(in_.Int32(), at);
      break;
    }
    default: break;
  }
  return type;
}

PrimitiveType RecordParser::ReadPrimitiveType() {
  std::size_t at = in_.Offset();
  uint8_t code = in_.Byte();
  if (!IsValuePrimitive(code)) in_.Fail("bad primitive type " + std::to_string(code), at);
  return static_cast<PrimitiveType>(code);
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
    if (type.kind == BinaryType::Primitive) {
      object.values.push_back(Value::Of(in_.ReadPrimitive(type.primitive)));
    } else {
      AddValue(object, ReadValueRecord(depth, 0), references);
    }
  }
  KeepReferences(object, references);
}

void RecordParser::AddValue(ParsedObject& object, Element element, std::vector<PendingReference>& references) {
  if (!element.value) {
    references.push_back(
        PendingReference{static_cast<uint32_t>(object.values.size()), element.reference, 0, element.offset});
  }
  object.values.push_back(std::move(element.value));
}

void RecordParser::KeepReferences(ParsedObject& object, const std::vector<PendingReference>& references) {
  object.firstReference = parsed_.references.size();
  object.referenceCount = references.size();
  parsed_.references.insert(parsed_.references.end(), references.begin(), references.end());
}

void RecordParser::ReadBinaryArray(ParsedObject& object, std::size_t start, int depth) {
  ArrayLayout& layout = *(object.arrayLayout = std::make_shared<ArrayLayout>());
  std::size_t at = in_.Offset();
  uint8_t shape = in_.Byte();
  if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset))
    in_.Fail("unknown array shape " + std::to_string(shape), at);
  layout.shape = static_cast<ArrayShape>(shape);
  at = in_.Offset();
  int32_t rank = in_.Int32();
  bool rectangular = layout.shape == ArrayShape::Rectangular || layout.shape == ArrayShape::RectangularOffset;
  if (rank < 1 || (!rectangular && rank != 1) || static_cast<std::size_t>(rank) > in_.Remaining() / 4) {
    in_.Fail("bad array rank " + std::to_string(rank), at);
  }
  uint64_t count = 1;
  layout.lengths.reserve(static_cast<std::size_t>(rank));
  for (int32_t i = 0; i < rank; ++i) {
    at = in_.Offset();
    int32_t length = in_.Int32();
    if (length < 0) in_.Fail("negative array length", at);
    layout.lengths.push_back(length);
    count *= static_cast<uint64_t>(length);
    if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) in_.Fail("array too large", at);
  }
  if (HasLowerBounds(layout.shape)) {
    in_.Need(static_cast<std::size_t>(rank) * 4);
    for (int32_t i = 0; i < rank; ++i) layout.lowerBounds.push_back(in_.Int32());
  }
  at = in_.Offset();
  uint8_t kind = in_.Byte();
  if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
    in_.Fail("unknown element type " + std::to_string(kind), at);
  layout.elementType = ReadTypeInfo(static_cast<BinaryType>(kind));
  if (layout.elementType.kind == BinaryType::Primitive) {
    ReadPrimitiveElements(object, layout.elementType.primitive, static_cast<std::size_t>(count), false, start);
  } else {
    ReadElements(object, static_cast<std::size_t>(count), start, depth);
  }
}

void RecordParser::ReadSingleArray(ParsedObject& object, RecordType type, std::size_t start, int depth) {
  std::size_t at = in_.Offset();
  int32_t length = in_.Int32();
  if (length < 0) in_.Fail("negative array length", at);
  ArrayLayout& layout = *(object.arrayLayout = std::make_shared<ArrayLayout>());
  layout.lengths = {length};
  auto count = static_cast<std::size_t>(length);
  if (type == RecordType::ArraySinglePrimitive) {
    PrimitiveType primitive = ReadPrimitiveType();
    layout.elementType = MemberType::PrimitiveOf(primitive);
    ReadPrimitiveElements(object, primitive, count, primitive == PrimitiveType::Char, start);
  } else {
    layout.elementType = type == RecordType::ArraySingleString ? MemberType::String() : MemberType::Object();
    ReadElements(object, count, start, depth);
  }
}

void RecordParser::ReadPrimitiveElements(ParsedObject& object, PrimitiveType type, std::size_t count, bool charRun,
                                         std::size_t start) {
  auto size = static_cast<std::size_t>(MinimumSize(type));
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
  // A null run holds any number of elements in a few bytes, so an array may be longer than the bytes
  // left (a list's spare capacity at the end of a stream is one). The total over all arrays is bounded
  // by the stream's size instead, so that null runs cannot make memory grow past it.
  if (count > in_.Size() - elementsSeen_) {
    in_.Fail("array length " + Number(count) + " exceeds the " + Number(in_.Size() - elementsSeen_) +
                 " elements a stream of " + Number(in_.Size()) + " bytes can hold",
             start);
  }
  elementsSeen_ += count;
  object.values.reserve(count);
  std::vector<PendingReference> references;
  while (object.values.size() < count) {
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
      case RecordType::BinaryLibrary: ReadLibrary(start); continue;
      case RecordType::BinaryObjectString: {
        int32_t id = in_.Int32();
        return {ReadString(id, start)};
      }
      case RecordType::MemberReference: {
        int32_t id = in_.Int32();
        if (id == 0) in_.Fail("reference to object 0", start);
        return {nullptr, id, start};
      }
      case RecordType::ObjectNull: return {Value::Null()};
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType type = ReadPrimitiveType();
        return {Value::Of(in_.ReadPrimitive(type))};
      }
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        if (room == 0) RejectRecord(code, start);
        std::size_t nulls = 0;
        if (static_cast<RecordType>(code) == RecordType::ObjectNullMultiple256) {
          nulls = in_.Byte();
        } else {
          int32_t count = in_.Int32();
          nulls = count < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(count);
        }
        if (nulls == 0 || nulls > room) {
          in_.Fail("null run does not fit the " + Number(room) + " elements left", start);
        }
        return {nullptr, 0, 0, nulls};
      }
      default:
        if (!IsObjectRecord(code)) RejectRecord(code, start);
        return {nullptr, ReadObject(static_cast<RecordType>(code), start, depth + 1, true), start};
    }
  }
}

}  // namespace support::nrbf
