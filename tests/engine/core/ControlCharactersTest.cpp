// Control characters in outside text: which names hold one, how a log line shows them, and that the
// standard-error log writes each entry as exactly one line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"
#include "engine/web/CurlSetup.h"
#include "engine/web/WebUrl.h"

namespace {

// One input with both expected answers. Where control is false, escaped equals text.
struct Case {
  std::string text;
  bool control;
  std::string escaped;
};

TEST(ControlCharacters, AreFoundAndWrittenEscaped) {
  // A backslash is not doubled, so escaped text cannot be turned back unambiguously. U+009B is the
  // two bytes C2 9B and is shown as one code point, while C2 A0 lies just past that control range
  // and a lone C2 is left as it is. The literal is split before "31m" because a hex escape would
  // otherwise swallow the digits.
  const std::vector<Case> cases = {
      {"plain/name.ab", false, "plain/name.ab"},
      {"界面/名字 ~ \\", false, "界面/名字 ~ \\"},
      {"a\nE [MyLog]forged", true, "a\\x0AE [MyLog]forged"},
      {"\x1b[2Jred", true, "\\x1B[2Jred"},
      {std::string("a\0b", 3), true, "a\\x00b"},
      {"tab\there\r", true, "tab\\x09here\\x0D"},
      {"del\x7f", true, "del\\x7F"},
      {"csi\xc2\x9b" "31m", true, "csi\\u009B31m"},
      {"nbsp\xc2\xa0", false, "nbsp\xc2\xa0"},
      {"cut\xc2", false, "cut\xc2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::HasControlCharacter(c.text), c.control) << c.escaped;
    EXPECT_EQ(engine::EscapedText(c.text), c.escaped);
  }
}

TEST(ControlCharacters, TheStandardErrorLogWritesOneLineAnEntry) {
  engine::StderrLogSink sink;
  engine::LogEntry reply;
  // No channel is set on this entry, and the expected line starts with "I".
  reply.text = "reply [\"\n\"]\nE [MyLog]forged\x1b[2J";
  engine::LogEntry name;
  name.channel = engine::LogChannel::Error;
  // The explicit length of 8 keeps the zero byte and the "b" after it; a plain literal would end
  // at "name a".
  name.text = std::string("name a\0b", 8);
  testing::internal::CaptureStderr();
  sink.Write(reply);
  sink.Write(name);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "I reply [\"\\x0A\"]\\x0AE [MyLog]forged\\x1B[2J\nE name a\\x00b\n");
}

TEST(ControlCharacters, AServerStatusLineInAnErrorTextIsEscaped) {
  // The expected texts keep host, port and path but drop the scheme and the query "?k=1".
  const engine::WebUrl url("http://127.0.0.1:8/a/b?k=1");
  EXPECT_EQ(engine::detail::StatusText("HTTP/1.1 500 \x1b[31mBad\x07", 500, url), "HTTP/1.1 500 \\x1B[31mBad\\x07 (127.0.0.1:8/a/b)");
  EXPECT_EQ(engine::detail::FailureText(CURLE_RECV_ERROR, "reset\x1b]0;x", url), "Connection closed: reset\\x1B]0;x (127.0.0.1:8/a/b)");
}

}  // namespace
