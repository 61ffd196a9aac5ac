/*
 * Runs the two phases in order: parsing collects every object before resolving follows references
 * between them.
 */
#include "support/nrbf/Reader.h"

#include "support/nrbf/RecordParser.h"
#include "support/nrbf/ReferenceResolver.h"

namespace support::nrbf {

ValuePtr Reader::Read(std::span<const uint8_t> stream) {
  ParsedStream parsed = RecordParser(stream).Parse();
  return ReferenceResolver(parsed).Resolve();
}

}  // namespace support::nrbf
