#pragma once
// The first reading phase: walks the records of a stream, checking every count and length against
// the bytes left before it allocates, and collects the objects with unresolved references.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "support/nrbf/ParsedStream.h"
#include "support/nrbf/RecordReader.h"

namespace support::nrbf {

class RecordParser {
 public:
  explicit RecordParser(std::span<const uint8_t> stream) : records_(stream), in_(records_.In()), parsed_(stream.size()) {}

  ParsedStream Parse();

 private:
  // One value record in a member or element slot; `room` is the number of elements an array has
  // left (zero in a member slot, where null runs are not allowed).
  struct Element {
    ValuePtr value;  // empty for a reference
    int32_t reference = 0;
    std::size_t offset = 0;  // where a reference's record starts
    std::size_t nulls = 0;   // a run of nulls in an array
  };

  // Reads the object record of `type` whose leading byte was at `start`; answers its id.
  int32_t ReadObject(RecordType type, std::size_t start, int depth, bool inlined);
  // The text of a string record whose id is read; the string is registered under the id.
  ValuePtr ReadString(int32_t id, std::size_t start);
  void ReadSingleArray(ParsedObject& object, RecordType type, std::size_t start, int depth);
  void ReadArrayElements(ParsedObject& object, std::size_t start, int depth);
  void ReadMemberValues(ParsedObject& object, int depth);
  // Adds a value record's value to the object, noting it when it refers to an object.
  void AddValue(ParsedObject& object, Element element, std::vector<PendingReference>& references);
  void KeepReferences(ParsedObject& object, const std::vector<PendingReference>& references);
  void ReadElements(ParsedObject& object, std::size_t count, std::size_t start, int depth);
  void ReadPrimitiveElements(ParsedObject& object, PrimitiveType type, std::size_t count, bool charRun,
                             std::size_t start);
  Element ReadValueRecord(int depth, std::size_t room);

  ParsedObject& Register(int32_t id, ParsedObject::Kind kind, std::size_t start);

  RecordReader records_;
  ByteReader& in_;
  ParsedStream parsed_;
};

}  // namespace support::nrbf
