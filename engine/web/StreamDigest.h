#pragma once
// A digest of bytes that arrive in pieces, by OpenSSL's name for it ("MD5", "SHA256", ...), for a
// reply hashed while it streams in.

#include <openssl/evp.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine::detail {

class StreamDigest {
 public:
  // Raises ArgumentError for a name OpenSSL does not know.
  explicit StreamDigest(const std::string& name);

  static bool Known(const std::string& name) { return EVP_get_digestbyname(name.c_str()) != nullptr; }

  void Update(const void* data, size_t size);
  // Lower-case hex; empty when the digest failed on the way.
  std::string FinishHex();

 private:
  struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
  };
  std::unique_ptr<EVP_MD_CTX, ContextFree> context_{EVP_MD_CTX_new()};
  bool failed_ = false;
};

}  // namespace engine::detail
