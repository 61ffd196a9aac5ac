/*
 * Computes MD5 digests of files and texts as hexadecimal text, and keeps a file's digest in a side
 * file next to it. BuildFileMd5 and Md5 both feed a Md5Digest, which formats its result through
 * FormatMD5. SaveMd5 stores what BuildFileMd5 returns and GetMd5 reads it back without computing
 * anything, so a stored digest can be older than the file.
 */
#include "assets/MD5Manager.h"

#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "assets/CryptographicError.h"
#include "assets/ReadOnlyFile.h"
#include "engine/core/Log.h"
#include "support/lang/ByteView.h"

namespace BrimelFrame::ABFrame {
namespace {

// Large enough that the digest, not the system call, sets the pace.
constexpr size_t kReadChunk = 1u << 16;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One digest run: started by the constructor, fed by any number of Update calls, ended by a single
// FinishFormatted. The context cannot take more data after that.
class Md5Digest {
 public:
  Md5Digest() {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1)
      throw CryptographicError("MD5 digest could not be started");
  }

  void Update(const uint8_t* bytes, size_t count) {
    // An empty piece is skipped, as its pointer may be null; the digest of no bytes at all is
    // still valid.
    if (count > 0 && EVP_DigestUpdate(context_.get(), bytes, count) != 1)
      throw CryptographicError("MD5 digest update failed");
  }

  std::string FinishFormatted() {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) throw CryptographicError("MD5 digest failed");
    return MD5Manager::FormatMD5(std::span(digest, length));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context_{EVP_MD_CTX_new()};
};

}  // namespace

std::string MD5Manager::BuildFileMd5(const std::string& path) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return "";
  try {
    ReadOnlyFile file(path);
    Md5Digest digest;
    std::vector<uint8_t> buffer(kReadChunk);
    // Hashing in chunks keeps memory use at one buffer whatever the file size; a read of 0 bytes
    // marks the end.
    for (size_t got = file.Read(buffer.data(), buffer.size()); got > 0; got = file.Read(buffer.data(), buffer.size()))
      digest.Update(buffer.data(), got);
    return digest.FinishFormatted();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(" BuildFileMd5 not found file  error") + e.what());
    return "";
  }
}

std::string MD5Manager::FormatMD5(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    // High half first: the byte 0x3F becomes "3f", and 0x05 keeps its leading zero as "05".
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

std::string MD5Manager::Md5(std::string_view text) {
  Md5Digest digest;
  digest.Update(support::lang::AsBytes(text).data(), text.size());
  return digest.FinishFormatted();
}

// For a missing or unreadable file the digest is empty, so the side file is written empty and
// GetMd5 then returns "".
void MD5Manager::SaveMd5(const std::string& file) {
  // Replacing the side file in one rename also covers "delete the old one first".
  engine::AtomicFile::Write(file + std::string(kSideFileSuffix), std::string_view(BuildFileMd5(file)));
}

void MD5Manager::SaveMd5(const std::string& file, const std::string& /*savePath*/) { SaveMd5(file); }

std::string MD5Manager::GetMd5(const std::string& path) {
  try {
    const std::vector<uint8_t> bytes = ReadOnlyFile::ReadAll(path + std::string(kSideFileSuffix));
    std::string text(bytes.begin(), bytes.end());
    // Read as text: a UTF-8 byte-order mark is not part of it.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace BrimelFrame::ABFrame
