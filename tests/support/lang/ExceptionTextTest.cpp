/*
 * Checks the text taken from a captured exception: its what() when it derives from std::exception,
 * otherwise a fallback that the caller may pass.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "support/lang/ExceptionText.h"
#include "support/lang/Exceptions.h"

namespace support::lang {
namespace {

TEST(ExceptionText, GivesWhatOrTheCallersTextForAnUnknownFailure) {
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(KeyNotFoundError("no key 5"))), "no key 5");
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::bad_alloc())), std::bad_alloc().what());
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), "unknown exception");
  // A thrown std::string is no std::exception, so its own text is ignored and the fallback is
  // given.
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::string("text")), "unknown exception in a routine"),
            "unknown exception in a routine");
  EXPECT_EQ(ExceptionText(nullptr, "nothing failed"), "nothing failed");  // nothing to rethrow
}

}  // namespace
}  // namespace support::lang
