#include "assets/DerivedKeyCache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "assets/Base64.h"
#include "assets/PasswordKeyDerivation.h"

namespace {

using BrimelFrame::ABFrame::Base64;
using BrimelFrame::ABFrame::DerivedKeyCache;
using BrimelFrame::ABFrame::PasswordKeyDerivation;

struct Request {
  std::string password;
  std::vector<uint8_t> salt;
  size_t length;
};

// Requests that differ in one part each: a cache that confused any two would give a wrong key.
std::vector<Request> Requests() {
  const auto salt = Base64::Decode("Vd3KqL8zYe5RtM1wXa6nJw==");
  auto otherSalt = salt;
  otherSalt.back() ^= 1;
  return {
      {"Quilbo", salt, 32},
      {"Quilbp", salt, 32},               // another password
      {"Quilbo", otherSalt, 32},          // another salt
      {"Quilbo", {}, 32},                 // no salt
      {"Quilbo", salt, 20},               // a shorter key
      {"Quilbo", {salt.begin(), salt.end() - 1}, 32},  // a salt that is a prefix of the first
      {"Quilb", salt, 32},                // a password that is a prefix of the first
      {std::string(40, 'k'), salt, 32},   // a password too long to sit inside the string
      {"密钥", salt, 32},
  };
}

std::vector<uint8_t> Expected(const Request& r) { return PasswordKeyDerivation::DeriveKey(r.password, r.salt, r.length); }

TEST(DerivedKeyCache, GivesEachRequestItsOwnKeyAndDerivesItOnce) {
  const auto requests = Requests();
  DerivedKeyCache cache(requests.size());
  for (int round = 0; round < 3; ++round) {
    for (const Request& r : requests) EXPECT_EQ(cache.KeyFor(r.password, r.salt, r.length), Expected(r)) << r.password;
  }
  EXPECT_EQ(cache.Derivations(), requests.size());
}

TEST(DerivedKeyCache, ALeastRecentlyUsedKeyGoesWhenFullAndComesBackRight) {
  const auto requests = Requests();
  DerivedKeyCache cache(2);
  const Request& a = requests[0];
  const Request& b = requests[1];
  const Request& c = requests[2];
  cache.KeyFor(a.password, a.salt, a.length);
  cache.KeyFor(b.password, b.salt, b.length);
  cache.KeyFor(a.password, a.salt, a.length);  // a is now the more recent
  EXPECT_EQ(cache.KeyFor(c.password, c.salt, c.length), Expected(c));  // b goes
  EXPECT_EQ(cache.Derivations(), 3u);
  EXPECT_EQ(cache.KeyFor(a.password, a.salt, a.length), Expected(a));
  EXPECT_EQ(cache.Derivations(), 3u);
  EXPECT_EQ(cache.KeyFor(b.password, b.salt, b.length), Expected(b));
  EXPECT_EQ(cache.Derivations(), 4u);
}

TEST(DerivedKeyCache, ThreadsAskingAtOnceAllGetTheRightKeys) {
  const auto requests = Requests();
  DerivedKeyCache cache(3);  // fewer entries than requests: threads also evict under each other
  std::vector<std::vector<std::vector<uint8_t>>> seen(4);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5; ++round) {
        for (size_t i = 0; i < requests.size(); ++i) {
          const Request& r = requests[(i + t) % requests.size()];
          seen[t].push_back(cache.KeyFor(r.password, r.salt, r.length));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (size_t t = 0; t < seen.size(); ++t) {
    for (size_t k = 0; k < seen[t].size(); ++k) {
      EXPECT_EQ(seen[t][k], Expected(requests[(k % requests.size() + t) % requests.size()]));
    }
  }
}

}  // namespace
