// Values from outside that go into a request's query stay one value.

#include <gtest/gtest.h>

#include <string>

#include "engine/web/QueryValue.h"

namespace {

TEST(QueryValue, UnreservedBytesPassAndEveryOtherByteIsEscaped) {
  const struct {
    std::string value;
    std::string escaped;
  } cases[] = {
      {"", ""},
      {"oAbC-12_x.y~z", "oAbC-12_x.y~z"},
      {"a&openid=evil", "a%26openid%3Devil"},
      {"a b+c/d?e#f", "a%20b%2Bc%2Fd%3Fe%23f"},
      {"%41", "%2541"},
      {"\xE4\xB8\xAD", "%E4%B8%AD"},
      {std::string("n\0l", 3), "n%00l"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::EscapeQueryValue(c.value), c.escaped) << c.value;
}

}  // namespace
