#pragma once
// Control characters in text from outside (a server's reply or status line, a name from a table):
// C0 (below 0x20), DEL, and C1 (U+0080 to U+009F, in UTF-8). A name holding one is refused; in a log
// line they are written as "\xHH" (C0 and DEL) or "\u00HH" (C1), so such text can neither start a
// log line of its own nor reach a terminal as an escape sequence. Every other byte stays as it is.

#include <string>
#include <string_view>

namespace engine {

bool HasControlCharacter(std::string_view text);
std::string EscapedText(std::string_view text);

}  // namespace engine
