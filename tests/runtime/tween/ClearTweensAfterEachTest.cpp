// Tests animate values on their own stack; clearing the default manager after each test keeps a
// whole-program run (all tests in one process) from stepping tweens of a finished test.

#include <gtest/gtest.h>

#include "runtime/tween/TweenManager.h"

namespace {

class ClearTweensAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { runtime::tween::TweenManager::Default().Clear(); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearTweensAfterEachTest);
  return true;
}();

}  // namespace
