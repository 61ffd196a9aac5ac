/*
 * Decodes the parts of records that carry no object values: the header, libraries, class layouts,
 * array shapes and null runs. It keeps tables of libraries and class layouts by id, which later
 * records refer to, so a definition has to be read before its use. It also keeps a running total
 * of array elements that limits all arrays together. Faults are reported through the byte reader
 * with the offset of the field or record concerned.
 */
#include "support/nrbf/RecordReader.h"

#include <limits>
#include <utility>
#include <vector>

namespace support::nrbf {

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

}  // namespace

bool RecordReader::IsObjectRecord(uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

// The fields lie at fixed offsets: the code at 0, the root id at 1, the header id at 5, the major
// version at 9 and the minor at 13. The offsets in the error calls rely on this.
int32_t RecordReader::ReadHeader() {
  if (in_.Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
    in_.Fail("stream does not start with a header", 0);
  }
  int32_t rootId = in_.Int32();
  in_.Int32();  // header id: unused by object streams
  int32_t major = in_.Int32();
  int32_t minor = in_.Int32();
  if (major != 1 || minor != 0) {
    in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
  }
  if (rootId == 0) in_.Fail("root object id 0", 1);
  return rootId;
}

void RecordReader::ReadLibrary(std::size_t start) {
  int32_t id = in_.Int32();
  std::string name = in_.String();
  // emplace leaves an existing entry alone and reports it, so a repeated id fails instead of
  // renaming the library.
  if (!libraries_.emplace(id, std::move(name)).second) {
    in_.Fail("library " + std::to_string(id) + " defined twice", start);
  }
}

const std::string& RecordReader::LibraryName(int32_t id, std::size_t at) const {
  auto found = libraries_.find(id);
  if (found == libraries_.end()) in_.Fail("unknown library " + std::to_string(id), at);
  return found->second;
}

// Picks the most telling message: class records without types first, then codes above the last
// known one, then known records in the wrong place, such as a second header.
void RecordReader::RejectRecord(uint8_t code, std::size_t start) const {
  auto type = static_cast<RecordType>(code);
  if (type == RecordType::SystemClassWithMembers || type == RecordType::ClassWithMembers) {
    in_.Fail("record " + std::to_string(code) + " (class without member types) not supported", start);
  }
  if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) {
    in_.Fail("unknown record " + std::to_string(code), start);
  }
  in_.Fail("unexpected record " + std::to_string(code), start);
}

// Reads in stream order: class name, member count, all names, all kind bytes, the extra type
// details, then a library id unless it is a system class.
std::shared_ptr<const ClassLayout> RecordReader::ReadClassWithTypes(int32_t id, bool system) {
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
  // The names may have used bytes the count check relied on, so the kind bytes are checked again
  // before space is reserved.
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
  // Details follow only after the last kind byte, hence the separate pass.
  for (BinaryType kind : kinds) layout->memberTypes.push_back(ReadTypeInfo(kind));
  if (!system) {
    std::size_t at = in_.Offset();
    layout->libraryName = LibraryName(in_.Int32(), at);
  }
  // Stored before the member values are read, so an object nested in this one can already reuse
  // the layout.
  layouts_.emplace(id, layout);
  return layout;
}

const std::shared_ptr<const ClassLayout>& RecordReader::ClassLayoutOf(int32_t metadataId, std::size_t start) const {
  auto found = layouts_.find(metadataId);
  if (found == layouts_.end()) in_.Fail("class metadata of unknown object " + std::to_string(metadataId), start);
  return found->second;
}

// Primitives and their arrays carry a type code, system classes a name, and other classes a name
// and a library id. The remaining kinds have no further bytes.
MemberType RecordReader::ReadTypeInfo(BinaryType kind) {
  MemberType type;
  type.kind = kind;
  switch (kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      type.primitive = ReadPrimitiveType();
      break;
    case BinaryType::SystemClass:
      type.className = in_.String();
      break;
    case BinaryType::Class: {
      type.className = in_.String();
      std::size_t at = in_.Offset();
      type.libraryName = LibraryName(in_.Int32(), at);
      break;
    }
    default:
      break;
  }
  return type;
}

// Rejecting other codes here means that later size lookups and value reads get only types a value
// can have.
PrimitiveType RecordReader::ReadPrimitiveType() {
  std::size_t at = in_.Offset();
  uint8_t code = in_.Byte();
  if (!IsValuePrimitive(code)) in_.Fail("bad primitive type " + std::to_string(code), at);
  return static_cast<PrimitiveType>(code);
}

std::shared_ptr<ArrayLayout> RecordReader::ReadBinaryArrayLayout() {
  auto made = std::make_shared<ArrayLayout>();
  ArrayLayout& layout = *made;
  std::size_t at = in_.Offset();
  uint8_t shape = in_.Byte();
  if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset))
    in_.Fail("unknown array shape " + std::to_string(shape), at);
  layout.shape = static_cast<ArrayShape>(shape);
  at = in_.Offset();
  int32_t rank = in_.Int32();
  bool rectangular = layout.shape == ArrayShape::Rectangular || layout.shape == ArrayShape::RectangularOffset;
  // Only rectangular shapes may have more than one dimension. Each dimension needs a four-byte
  // length, so 20 bytes left allow a rank of at most 5.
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
    // Checked after each factor: both factors are then below 2^31, so the 64-bit product cannot
    // wrap. Lengths 65536 and 65536 give 4294967296 and fail at the second.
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
  return made;
}

int32_t RecordReader::ReadArrayLength() {
  std::size_t at = in_.Offset();
  int32_t length = in_.Int32();
  if (length < 0) in_.Fail("negative array length", at);
  return length;
}

void RecordReader::CountElements(std::size_t count, std::size_t start) {
  // A null run holds any number of elements in a few bytes, so an array may be longer than the bytes
  // left (a list's spare capacity at the end of a stream is one). The total over all arrays is bounded
  // by the stream's size instead, so that null runs cannot make memory grow past it.
  if (count > in_.Size() - elementsSeen_) {
    in_.Fail("array length " + Number(count) + " exceeds the " + Number(in_.Size() - elementsSeen_) +
                 " elements a stream of " + Number(in_.Size()) + " bytes can hold",
             start);
  }
  elementsSeen_ += count;
}

std::size_t RecordReader::ReadNullRun(uint8_t code, std::size_t room, std::size_t start) {
  if (room == 0) RejectRecord(code, start);
  std::size_t nulls = 0;
  if (static_cast<RecordType>(code) == RecordType::ObjectNullMultiple256) {
    nulls = in_.Byte();
  } else {
    int32_t count = in_.Int32();
    // A negative count becomes the largest size, which the check against the room below then
    // refuses.
    nulls = count < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(count);
  }
  // An empty run is refused too, as the caller reads 0 as "no run" and would take it for a
  // reference.
  if (nulls == 0 || nulls > room) {
    in_.Fail("null run does not fit the " + Number(room) + " elements left", start);
  }
  return nulls;
}

}  // namespace support::nrbf
