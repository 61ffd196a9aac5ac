/*
 * Appends records to a byte buffer through chained calls, so that a test can spell out a stream,
 * valid or broken. Nothing checks ids, counts or order: the caller must put the header first, the
 * message end last and the announced values behind each record.
 */
#pragma once
// Hand-made object streams for tests: raw records, byte by byte.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/nrbf/ByteWriter.h"

namespace vostre::test {

class StreamBuilder {
 public:
  // Writes 17 bytes; the defaults name object 1 as the root and give version 1.0.
  StreamBuilder& Header(int32_t root = 1, int32_t major = 1, int32_t minor = 0) {
    out_.Byte(0);
    out_.Int32(root);
    out_.Int32(-1);
    out_.Int32(major);
    out_.Int32(minor);
    return *this;
  }
  StreamBuilder& Byte(uint8_t value) {
    out_.Byte(value);
    return *this;
  }
  StreamBuilder& Int32(int32_t value) {
    out_.Int32(value);
    return *this;
  }
  // Writes the length ahead of the characters, so "x" takes two bytes.
  StreamBuilder& Text(std::string_view text) {
    out_.String(text);
    return *this;
  }
  StreamBuilder& Library(int32_t id, std::string_view name) { return Byte(12).Int32(id).Text(name); }
  StreamBuilder& String(int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }
  StreamBuilder& Reference(int32_t id) { return Byte(9).Int32(id); }
  StreamBuilder& Null() { return Byte(10); }
  StreamBuilder& End() { return Byte(11); }
  // A class record whose members are all typed object; their value records follow.
  StreamBuilder& ObjectClass(int32_t id, std::string_view name, const std::vector<std::string>& members,
                             int32_t library) {
    Byte(5).Int32(id).Text(name).Int32(static_cast<int32_t>(members.size()));
    for (const std::string& member : members) Text(member);
    // The type codes follow as a block after all the names, not paired with them.
    for (std::size_t i = 0; i < members.size(); ++i) Byte(2);
    return Int32(library);
  }
  // An object array of `length` elements; their records follow.
  StreamBuilder& ObjectArray(int32_t id, int32_t length) { return Byte(16).Int32(id).Int32(length); }

  std::size_t Offset() const { return Bytes().size(); }
  std::vector<uint8_t> Bytes() const {
    // Taking from a copy leaves the builder intact, so it can be read again or extended.
    support::nrbf::ByteWriter copy = out_;
    return copy.Take();
  }

 private:
  support::nrbf::ByteWriter out_;
};

}  // namespace vostre::test
