#include "assets/DerivedKeyCache.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <utility>

#include "assets/PasswordKeyDerivation.h"

namespace BrimelFrame::ABFrame {

DerivedKeyCache::DerivedKeyCache(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {
  entries_.reserve(capacity_);
}

DerivedKeyCache::~DerivedKeyCache() {
  for (Entry& entry : entries_) Wipe(entry);
}

DerivedKeyCache& DerivedKeyCache::Shared() {
  // Never destroyed: worker threads may still decrypt while the process exits.
  static DerivedKeyCache* const shared = new DerivedKeyCache();
  return *shared;
}

void DerivedKeyCache::Wipe(Entry& entry) {
  OPENSSL_cleanse(entry.password.data(), entry.password.size());
  OPENSSL_cleanse(entry.key.data(), entry.key.size());
}

const DerivedKeyCache::Entry* DerivedKeyCache::Find(std::string_view password, std::span<const uint8_t> salt,
                                                    size_t length) {
  for (Entry& entry : entries_) {
    if (entry.length == length && entry.password == password &&
        std::equal(entry.salt.begin(), entry.salt.end(), salt.begin(), salt.end())) {
      entry.lastUse = ++clock_;
      return &entry;
    }
  }
  return nullptr;
}

std::vector<uint8_t> DerivedKeyCache::KeyFor(std::string_view password, std::span<const uint8_t> salt, size_t length) {
  {
    std::lock_guard lock(mutex_);
    if (const Entry* entry = Find(password, salt, length)) return entry->key;
  }
  // Derived outside the lock, so that one derivation never holds up the threads whose keys are
  // kept; two threads asking for the same new key at once both derive it, and one copy is kept.
  std::vector<uint8_t> key = PasswordKeyDerivation::DeriveKey(password, salt, length);
  std::lock_guard lock(mutex_);
  ++derivations_;
  if (Find(password, salt, length)) return key;
  Entry fresh{std::string(password), std::vector<uint8_t>(salt.begin(), salt.end()), length, key, ++clock_};
  if (entries_.size() < capacity_) {
    entries_.push_back(std::move(fresh));  // never reallocates: the room was reserved
    return key;
  }
  // Replaced in place, so no moved-from copy of a password or key is left behind unwiped.
  auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  Wipe(*oldest);
  *oldest = std::move(fresh);
  return key;
}

uint64_t DerivedKeyCache::Derivations() const {
  std::lock_guard lock(mutex_);
  return derivations_;
}

}  // namespace BrimelFrame::ABFrame
