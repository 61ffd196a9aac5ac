#pragma once
// Keys derived from passwords, kept so that each password is derived once: the derivation (100
// SHA-1 rounds) costs more than decrypting a whole bundle, and every bundle uses the same password.
// Entries are keyed by password, salt and key length (the iteration count is the derivation's
// constant); at most `capacity` are kept, the least recently used goes first, and a key or password
// that leaves is wiped. Safe to call from any thread. Nothing here is ever logged.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrimelFrame::ABFrame {

class DerivedKeyCache {
 public:
  static constexpr size_t kDefaultCapacity = 8;

  explicit DerivedKeyCache(size_t capacity = kDefaultCapacity);
  ~DerivedKeyCache();
  DerivedKeyCache(const DerivedKeyCache&) = delete;
  DerivedKeyCache& operator=(const DerivedKeyCache&) = delete;

  // The cache the bundle cipher uses, for the whole process.
  static DerivedKeyCache& Shared();

  // PasswordKeyDerivation::DeriveKey(password, salt, length), derived only when not kept.
  std::vector<uint8_t> KeyFor(std::string_view password, std::span<const uint8_t> salt, size_t length);

  // How many keys were derived so far (a repeated request derives none).
  uint64_t Derivations() const;

 private:
  struct Entry {
    std::string password;
    std::vector<uint8_t> salt;
    size_t length = 0;
    std::vector<uint8_t> key;
    uint64_t lastUse = 0;
  };

  static void Wipe(Entry& entry);
  const Entry* Find(std::string_view password, std::span<const uint8_t> salt, size_t length);

  const size_t capacity_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
  uint64_t derivations_ = 0;
};

}  // namespace BrimelFrame::ABFrame
