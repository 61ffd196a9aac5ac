/*
 * Encrypts and decrypts bytes, files and texts through one process-wide BundleCipher, which
 * UseSettings replaces. Each operation fetches the current cipher under a mutex and then works on
 * its own shared_ptr outside the lock. A marker at the front tells encrypted files from plain
 * ones; the raw byte and text calls do not look for it. The two reads that take a key log standard
 * exceptions and return no value, while the other operations let them through.
 */
#include "assets/AES.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "assets/Base64.h"
#include "assets/ReadOnlyFile.h"
#include "engine/core/Log.h"
#include "support/lang/ByteView.h"
#include "support/lang/Format.h"

using BrimelFrame::ABFrame::AssetCryptoSettings;
using engine::AtomicFile;
using BrimelFrame::ABFrame::Base64;
using BrimelFrame::ABFrame::BundleCipher;
using BrimelFrame::ABFrame::ReadOnlyFile;

namespace {

// Settings and cipher form a pair that changes together under the mutex. The settings must be
// declared first, because the first cipher is built from them.
struct InstalledCipher {
  std::mutex mutex;
  AssetCryptoSettings settings;
  std::shared_ptr<const BundleCipher> cipher = std::make_shared<const BundleCipher>(settings);
};

InstalledCipher& Installed() {
  // Built at the first call, so static objects in other files can use it whatever their order of
  // construction; C++ makes that first call thread-safe.
  static InstalledCipher installed;
  return installed;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  // The error_code form does not throw for a path that cannot be examined; such a path counts as
  // missing.
  return std::filesystem::exists(path, ignored);
}

void WarnNotEncrypted(const std::string& path) { engine::Log::Warning(support::lang::Format("文件 {0}未加密 ", path)); }

void LogDecryptFailure(const std::string& path, const std::exception& e) {
  engine::Log::Error("AESFileByteDecrypt error" + path + " " + e.what());
}

}  // namespace

void AES::UseSettings(const AssetCryptoSettings& settings) {
  // Built before the lock is taken, so other threads do not wait for it, and if it throws the old
  // pair stays in place.
  auto cipher = std::make_shared<const BundleCipher>(settings);
  InstalledCipher& installed = Installed();
  std::lock_guard lock(installed.mutex);
  installed.settings = settings;
  installed.cipher = std::move(cipher);
}

AssetCryptoSettings AES::Settings() {
  InstalledCipher& installed = Installed();
  std::lock_guard lock(installed.mutex);
  return installed.settings;
}

std::shared_ptr<const BundleCipher> AES::Cipher() {
  InstalledCipher& installed = Installed();
  std::lock_guard lock(installed.mutex);
  return installed.cipher;
}

std::optional<std::vector<uint8_t>> AES::AESFileByteDecrypt(const std::string& path, std::string_view key) {
  if (!FileExists(path)) return std::nullopt;
  try {
    // One cipher serves both the marker check and the decryption, so a UseSettings call in between
    // cannot mix two sets of settings.
    const auto cipher = Cipher();
    ReadOnlyFile file(path);
    // Reads only as much as the marker needs, which leaves the file positioned at the body for
    // ReadToEnd below. A plain file is turned away without being read whole.
    if (!cipher->StartsWithMarker(file.Read(cipher->Marker().size()))) {
      WarnNotEncrypted(path);
      return std::nullopt;
    }
    return cipher->Decrypt(file.ReadToEnd(), key);
  } catch (const std::exception& e) {
    LogDecryptFailure(path, e);
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> AES::AESBytesDecrypt(std::span<const uint8_t> content, const std::string& path,
                                                         std::string_view key) {
  try {
    const auto cipher = Cipher();
    if (!cipher->StartsWithMarker(content)) {
      WarnNotEncrypted(path);
      return std::nullopt;
    }
    // Decrypt expects the body alone, so the marker is cut off first. The path serves only the log
    // texts.
    return cipher->Decrypt(content.subspan(cipher->Marker().size()), key);
  } catch (const std::exception& e) {
    LogDecryptFailure(path, e);
    return std::nullopt;
  }
}

// Without a key nothing is decrypted: the bytes come back as they are stored, marker included.
std::optional<std::vector<uint8_t>> AES::AESFileByteDecrypt(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return ReadOnlyFile::ReadAll(path);
}

std::vector<uint8_t> AES::AESEncrypt(std::span<const uint8_t> bytes, std::string_view key) {
  return Cipher()->Encrypt(bytes, key);
}

std::vector<uint8_t> AES::AESDecrypt(std::span<const uint8_t> bytes, std::string_view key) {
  return Cipher()->Decrypt(bytes, key);
}

std::string AES::AESEncrypt(std::string_view text, std::string_view key) {
  // Cipher output is arbitrary bytes, so Base64 makes it fit for text; AESDecrypt undoes the two
  // steps in reverse.
  return Base64::Encode(AESEncrypt(support::lang::AsBytes(text), key));
}

std::string AES::AESDecrypt(std::string_view text, std::string_view key) {
  // The span points into the temporary that Decode returns, which lives until the end of this
  // statement; the call must stay in the same expression.
  const std::vector<uint8_t> plain = AESDecrypt(std::span<const uint8_t>(Base64::Decode(text)), key);
  return std::string(plain.begin(), plain.end());
}

void AES::AESFileEncrypt(const std::string& path, std::string_view key) {
  const auto cipher = Cipher();
  const std::vector<uint8_t> content = ReadOnlyFile::ReadAll(path);
  // A file that already has the marker is left alone, so a second run does not add another layer
  // of encryption.
  if (cipher->StartsWithMarker(content)) return;
  engine::AtomicFile::Write(path, cipher->EncryptFileContent(content, key));
}

void AES::AESFileDecrypt(const std::string& path, std::string_view key) {
  const auto cipher = Cipher();
  const std::vector<uint8_t> content = ReadOnlyFile::ReadAll(path);
  // The mirror case: a file without the marker counts as plain and is not rewritten.
  if (!cipher->StartsWithMarker(content)) return;
  const auto body = std::span(content).subspan(cipher->Marker().size());
  engine::AtomicFile::Write(path, cipher->Decrypt(body, key));
}
