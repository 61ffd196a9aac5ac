/*
 * Feeds pieces of data to an OpenSSL digest and returns the result as hex. A single flag, failed_,
 * carries any error from construction or an update through to the end, so callers need to look
 * only at FinishHex's result.
 */
#include "engine/web/StreamDigest.h"

#include "support/lang/Exceptions.h"

namespace engine::detail {

StreamDigest::StreamDigest(const std::string& name) {
  const EVP_MD* type = EVP_get_digestbyname(name.c_str());
  if (!type) throw support::lang::ArgumentError("unknown digest \"" + name + "\"");
  // A context that could not be allocated counts as a failure here and is never passed to OpenSSL.
  failed_ = !context_ || EVP_DigestInit_ex(context_.get(), type, nullptr) != 1;
}

void StreamDigest::Update(const void* data, size_t size) {
  if (!failed_ && size > 0) failed_ = EVP_DigestUpdate(context_.get(), data, size) != 1;
}

std::string StreamDigest::FinishHex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (failed_ || EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) return {};
  failed_ = true;  // finished: a second call gives nothing
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0x3F becomes "3f".
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0F]);
  }
  return text;
}

}  // namespace engine::detail
