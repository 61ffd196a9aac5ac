/*
 * Answers three questions about a primitive type code: whether a value may carry it, what to call
 * it in messages, and how few bytes its value takes. The reader checks a code first and then uses
 * the size to bound array lengths.
 */
#include "support/nrbf/PrimitiveType.h"

namespace support::nrbf {

// Accepts 1 to 16 except 4, which the enum leaves out. None, Null and String fall outside the
// range.
bool IsValuePrimitive(uint8_t code) {
  return code >= static_cast<uint8_t>(PrimitiveType::Boolean) && code <= static_cast<uint8_t>(PrimitiveType::UInt64) &&
         code != 4;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    case PrimitiveType::None: break;
  }
  return "none";
}

// The result is at least 1 for any type, so callers can divide the bytes left by it.
int MinimumSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;  // one byte, or the first byte of a UTF-8 char or a decimal's text
  }
}

}  // namespace support::nrbf
