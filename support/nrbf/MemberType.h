/*
 * Joins a type's kind with the detail that kind needs: a primitive code, a class name, or a class
 * name with its library. The factory functions fill the fields their kind uses and leave the
 * others at their defaults.
 */
#pragma once
// The declared type of a class member or of an array's elements, as the stream records it.

#include <string>

#include "support/nrbf/BinaryType.h"
#include "support/nrbf/PrimitiveType.h"

namespace support::nrbf {

struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::string libraryName;                        // Class

  static MemberType PrimitiveOf(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static MemberType Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
  static MemberType SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
  }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
  }
  static MemberType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
  static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
  static MemberType PrimitiveArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

  // Compares all four fields, unused ones included. A stray class name on a String type would make
  // it unequal to String().
  bool operator==(const MemberType&) const = default;
};

}  // namespace support::nrbf
