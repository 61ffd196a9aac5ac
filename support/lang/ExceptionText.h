#pragma once
// The text a log writes for a caught failure: what() of a std::exception; for anything else thrown,
// and for an empty pointer (nothing to rethrow), the caller's text for an unknown failure.

#include <exception>
#include <string>
#include <string_view>

namespace support::lang {

std::string ExceptionText(const std::exception_ptr& error, std::string_view unknown = "unknown exception");

}  // namespace support::lang
