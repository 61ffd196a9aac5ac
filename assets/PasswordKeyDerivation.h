#pragma once
// The platform's password-based key derivation in its defaults: PBKDF1 with SHA-1 and 100
// iterations, extended past one hash length. Stored and served bundles were encrypted with keys
// made this way, so it must match byte for byte.
//
//   base    = SHA1 applied 99 times, first to password (UTF-8) followed by salt
//   block 0 = SHA1(base)                        (this alone is PBKDF1)
//   block n = SHA1(decimal digits of n, base)   for n = 1, 2, ...
//   key     = the blocks one after another, cut to the asked length

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace BrimelFrame::ABFrame {

class PasswordKeyDerivation {
 public:
  PasswordKeyDerivation() = delete;

  static constexpr int kIterations = 100;

  static std::vector<uint8_t> DeriveKey(std::string_view password, std::span<const uint8_t> salt, size_t length);
};

}  // namespace BrimelFrame::ABFrame
