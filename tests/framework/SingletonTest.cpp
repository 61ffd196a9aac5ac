/*
 * Checks that the singleton template builds its object on the first read and returns the same
 * pointer on the second.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

namespace {

class Counted : public BrimelFrame::Singleton<Counted> {
 public:
  static inline int constructed = 0;

 private:
  // The base builds the object, so it needs access to the private constructor.
  friend class BrimelFrame::Singleton<Counted>;
  Counted() { ++constructed; }
};

TEST(Singleton, TwoReadsGiveOneInstanceBuiltOnce) {
  EXPECT_EQ(Counted::constructed, 0);
  Counted* first = Counted::Instance();
  Counted* second = Counted::Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Counted::constructed, 1);
}

}  // namespace
