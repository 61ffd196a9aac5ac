/*
 * Checks that text and byte views point at the same memory in both directions, and that writes
 * through a view reach the container behind it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/lang/ByteView.h"

namespace support::lang {
namespace {

// Views share the storage (no copy) and keep every byte, high bits and NULs included.
TEST(ByteView, ViewsCharDataAsBytesAndBackWithoutCopying) {
  // The explicit length 4 keeps the NUL at index 1 from ending the string.
  const std::string text("\xFF\x00\x80z", 4);
  const std::span<const std::uint8_t> bytes = AsBytes(text);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), (std::vector<std::uint8_t>{0xFF, 0x00, 0x80, 'z'}));
  // Equal addresses prove that nothing was copied; equal contents alone would not.
  EXPECT_EQ(static_cast<const void*>(bytes.data()), static_cast<const void*>(text.data()));
  const std::string_view back = AsText(bytes);
  EXPECT_EQ(back, text);
  EXPECT_EQ(back.data(), text.data());

  std::string writable(2, '\0');
  AsWritableBytes(writable)[1] = 0xE4;
  EXPECT_EQ(writable, std::string("\0\xE4", 2));
  std::vector<std::uint8_t> buffer(2);
  AsWritableChars(buffer)[0] = '\xBF';
  EXPECT_EQ(buffer[0], 0xBF);

  const char* name = "CN";
  EXPECT_EQ(BytePointer(name)[1], 'N');
  EXPECT_EQ(CharPointer(BytePointer(name)), name);
}

}  // namespace
}  // namespace support::lang
