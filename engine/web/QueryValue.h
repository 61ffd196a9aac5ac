#pragma once
// A value for a request address's query, escaped so that text from outside (an SDK's or a server's
// answer) stays one value: every byte but the unreserved letters, digits and "-._~" becomes "%XX".
// Such values (ids, tokens) are usually unreserved already and then pass unchanged.

#include <string>
#include <string_view>

namespace engine {

std::string EscapeQueryValue(std::string_view value);

}  // namespace engine
