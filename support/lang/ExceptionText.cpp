/*
 * Rethrows the stored exception inside a local try, because only a handler can reach the object an
 * exception_ptr holds.
 */
#include "support/lang/ExceptionText.h"

namespace support::lang {

std::string ExceptionText(const std::exception_ptr& error, std::string_view unknown) {
  if (!error) return std::string(unknown);
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string(unknown);
  }
}

}  // namespace support::lang
