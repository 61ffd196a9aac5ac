#pragma once
// Char data seen as bytes and bytes seen as char data, without copying: texts and files hold
// std::string, while digests, ciphers, archives and object streams take uint8_t, and C libraries
// take unsigned char. char and unsigned char may alias any object, so every view here is well
// defined; the casts between them are written here and nowhere else.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace support::lang {

inline std::span<const std::uint8_t> AsBytes(std::string_view text) noexcept {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::span<std::uint8_t> AsWritableBytes(std::span<char> text) noexcept {
  return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) noexcept {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<char> AsWritableChars(std::span<std::uint8_t> bytes) noexcept {
  return {reinterpret_cast<char*>(bytes.data()), bytes.size()};
}

// For C interfaces that take or give a NUL-terminated text as unsigned char (libxml2, OpenSSL).
inline const std::uint8_t* BytePointer(const char* text) noexcept { return reinterpret_cast<const std::uint8_t*>(text); }
inline const char* CharPointer(const std::uint8_t* bytes) noexcept { return reinterpret_cast<const char*>(bytes); }

}  // namespace support::lang
