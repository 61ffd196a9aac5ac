/*
 * Checks that ScopeGuard runs its action once when the scope ends, by normal flow, early return or
 * exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "support/lang/ScopeGuard.h"

namespace support::lang {
namespace {

TEST(ScopeGuard, RunsOnceOnEveryWayOut) {
  std::string log;
  auto leave = [&](int how) {
    ScopeGuard guard([&] { log += "out;"; });
    if (how == 1) return;
    if (how == 2) throw std::runtime_error("failed");
    log += "end;";
  };
  leave(0);
  leave(1);
  EXPECT_THROW(leave(2), std::runtime_error);
  // Only the call with 0 reaches the end of the body, and its "end;" comes before the guard's
  // "out;".
  EXPECT_EQ(log, "end;out;out;out;");
}

TEST(ScopeGuard, RunsBeforeTheExceptionReachesItsHandler) {
  bool released = false;
  try {
    ScopeGuard guard([&] { released = true; });
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
    EXPECT_TRUE(released);
  }
}

TEST(ScopeGuard, TakesAMoveOnlyAction) {
  int runs = 0;
  {
    // The captured unique_ptr makes the lambda move-only, so the guard must take the action
    // without copying it.
    auto counter = std::make_unique<int*>(&runs);
    ScopeGuard guard([counter = std::move(counter)] { ++**counter; });
  }
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace support::lang
