#pragma once
// The record grammar of an object stream without its objects: the header, libraries, the layouts of
// classes and arrays, null runs and the bounds on counts and lengths. The reader that builds values
// and the table readers that write their records directly share it, so both read the same bytes the
// same way and refuse the same faults with the same messages.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "support/nrbf/ArrayLayout.h"
#include "support/nrbf/ByteReader.h"
#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/RecordType.h"

namespace support::nrbf {

class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> stream) : in_(stream) {}

  ByteReader& In() { return in_; }
  const ByteReader& In() const { return in_; }

  // The header record; answers the root object's id.
  int32_t ReadHeader();
  // A library record whose leading byte was at `start`.
  void ReadLibrary(std::size_t start);
  // A class record with member types after its id, registered as the layout of object `id`.
  std::shared_ptr<const ClassLayout> ReadClassWithTypes(int32_t id, bool system);
  // The layout a class-with-id record at `start` names by its declaring object.
  const std::shared_ptr<const ClassLayout>& ClassLayoutOf(int32_t metadataId, std::size_t start) const;
  // A binary array record's shape, lengths, bounds and element type, after its id.
  std::shared_ptr<ArrayLayout> ReadBinaryArrayLayout();
  // The length of a single array record, after its id.
  int32_t ReadArrayLength();
  PrimitiveType ReadPrimitiveType();
  MemberType ReadTypeInfo(BinaryType kind);
  // Counts the elements of an array of objects or strings starting at `start`; raises when all
  // arrays together would hold more elements than the stream has bytes.
  void CountElements(std::size_t count, std::size_t start);
  // The length of a null-run record whose leading byte `code` was at `start`, where `room` elements
  // are left to fill (none in a member slot).
  std::size_t ReadNullRun(uint8_t code, std::size_t room, std::size_t start);

  [[noreturn]] void RejectRecord(uint8_t code, std::size_t start) const;
  // The records that define an object: classes, strings and arrays.
  static bool IsObjectRecord(uint8_t code);

 private:
  const std::string& LibraryName(int32_t id, std::size_t at) const;

  ByteReader in_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;  // by the declaring object's id
  std::size_t elementsSeen_ = 0;  // elements of every object and string array so far
};

}  // namespace support::nrbf
