/*
 * Checks derived keys first against stored ones and then against each other at several lengths.
 * The stored rows fix the bytes themselves, and the length test shows that the requested size only
 * decides where the same run of bytes is cut.
 */
#include <gtest/gtest.h>

#include "assets/Base64.h"
#include "assets/PasswordKeyDerivation.h"
#include "tests/assets/CryptoFixtures.h"

namespace {

using BrimelFrame::ABFrame::Base64;
using BrimelFrame::ABFrame::PasswordKeyDerivation;
using vostre::test::CryptoFixtureJson;
using vostre::test::Hex;

// kdf.json holds 32-byte keys from the platform's own derivation: block 0 and part of block 1 must
// both agree, for ASCII, one-letter, Chinese and long passwords.
TEST(PasswordKeyDerivation, GivesThePlatformsKeys) {
  const auto rows = CryptoFixtureJson("kdf.json");
  // Without this an empty fixture would skip the loop and pass.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const auto password = row.at("password").get<std::string>();
    const auto salt = Base64::Decode(row.at("salt_b64").get<std::string>());
    EXPECT_EQ(Hex(PasswordKeyDerivation::DeriveKey(password, salt, 32)), row.at("key_hex").get<std::string>())
        << password;
  }
}

TEST(PasswordKeyDerivation, ShorterKeysArePrefixesAndLongerOnesGoOn) {
  const auto salt = Base64::Decode("Vd3KqL8zYe5RtM1wXa6nJw==");
  const auto key32 = PasswordKeyDerivation::DeriveKey("Quilbo", salt, 32);
  const auto key20 = PasswordKeyDerivation::DeriveKey("Quilbo", salt, 20);
  const auto key64 = PasswordKeyDerivation::DeriveKey("Quilbo", salt, 64);
  // The shorter key sets the range, so the comparison stays inside both buffers.
  EXPECT_TRUE(std::equal(key20.begin(), key20.end(), key32.begin()));
  ASSERT_EQ(key64.size(), 64u);
  EXPECT_TRUE(std::equal(key32.begin(), key32.end(), key64.begin()));
  // A length of zero is allowed and gives an empty key.
  EXPECT_TRUE(PasswordKeyDerivation::DeriveKey("Quilbo", salt, 0).empty());
}

}  // namespace
