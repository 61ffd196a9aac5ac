// The content build's worker pool: every result reaches the caller once, on the caller's thread,
// and a failure is the one a single worker would have met first.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/content/ParallelJobs.h"

namespace {

using Jobs = vostre::content::ParallelJobs<std::string>;

TEST(ParallelJobs, EveryResultReachesTheCallerOnce) {
  for (const size_t workers : {0u, 1u, 3u, 16u}) {
    for (const size_t count : {0u, 1u, 2u, 100u}) {
      const std::thread::id caller = std::this_thread::get_id();
      std::vector<int> seen(count, 0);
      bool allOnTheCaller = true;
      Jobs::Run(
          count, workers, [](size_t n) { return "job " + std::to_string(n); },
          [&](size_t n, std::string&& result) {
            allOnTheCaller = allOnTheCaller && std::this_thread::get_id() == caller;
            EXPECT_EQ(result, "job " + std::to_string(n));
            ++seen.at(n);
          });
      EXPECT_EQ(seen, std::vector<int>(count, 1)) << workers << " workers, " << count << " jobs";
      EXPECT_TRUE(allOnTheCaller);
    }
  }
}

TEST(ParallelJobs, TheLowestFailingJobIsRaisedAndLaterJobsDoNotStart) {
  for (const size_t workers : {1u, 4u, 16u}) {
    std::atomic<size_t> ran = 0;
    try {
      Jobs::Run(
          1000, workers,
          [&](size_t n) -> std::string {
            ++ran;
            if (n == 90 || n == 30) throw std::runtime_error("job " + std::to_string(n) + " failed");
            return {};
          },
          [](size_t, std::string&&) {});
      ADD_FAILURE() << "no failure raised";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "job 30 failed") << workers << " workers";
    }
    // One worker takes the jobs in order and stops at the failure.
    if (workers == 1) {
      EXPECT_EQ(ran.load(), 31u);
    }
  }
}

TEST(ParallelJobs, AFailureOfTheCallerIsRaisedOnceTheWorkersStopped) {
  try {
    Jobs::Run(
        1000, 4, [](size_t) { return std::string(); },
        [](size_t, std::string&&) { throw std::logic_error("the caller failed"); });
    ADD_FAILURE() << "no failure raised";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "the caller failed");
  }
}

}  // namespace
