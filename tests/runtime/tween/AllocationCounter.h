#pragma once
// Counts operator new calls of this test program while a counter lives (the program replaces the
// global operator new in AllocationCounter.cpp).

namespace vostre::test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int Count() const;
};

}  // namespace vostre::test
