#pragma once
// Encrypted bundle files for the load modes, and the matching encryption for the build tools and
// the hot-update code. Salt, IV and marker come from the installed AssetCryptoSettings (defaults
// until the built-in settings are installed); the key argument is the password.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetCryptoSettings.h"
#include "assets/BundleCipher.h"

class AES {
 public:
  AES() = delete;

  // The default marker.
  static constexpr std::string_view AESHead = BrimelFrame::ABFrame::AssetCryptoSettings::kDefaultMarker;

  // Checks and installs key material for every later call; bad settings raise and change nothing.
  static void UseSettings(const BrimelFrame::ABFrame::AssetCryptoSettings& settings);
  static BrimelFrame::ABFrame::AssetCryptoSettings Settings();

  // Plain bytes of an encrypted file. None, with a log line, when the file is not encrypted
  // (warning) or cannot be read or decrypted (error); none without a log when it does not exist.
  static std::optional<std::vector<uint8_t>> AESFileByteDecrypt(const std::string& path, std::string_view key);
  // The same for the content of such a file already in memory (a download being saved), which
  // path names in the log lines; nothing is read from disk.
  static std::optional<std::vector<uint8_t>> AESBytesDecrypt(std::span<const uint8_t> content, const std::string& path,
                                                             std::string_view key);
  // All bytes of a file that is not encrypted; none when it does not exist.
  static std::optional<std::vector<uint8_t>> AESFileByteDecrypt(const std::string& path);

  // Raise for empty data or key and for cipher errors (a wrong key gives a padding error).
  static std::vector<uint8_t> AESEncrypt(std::span<const uint8_t> bytes, std::string_view key);
  static std::vector<uint8_t> AESDecrypt(std::span<const uint8_t> bytes, std::string_view key);
  // Text forms: UTF-8 in, Base64 out, and back.
  static std::string AESEncrypt(std::string_view text, std::string_view key);
  static std::string AESDecrypt(std::string_view text, std::string_view key);

  // In place and atomic. A file that already starts with the marker stays as it is.
  static void AESFileEncrypt(const std::string& path, std::string_view key);
  // In place and atomic, only for files that start with the marker.
  static void AESFileDecrypt(const std::string& path, std::string_view key);

 private:
  static std::shared_ptr<const BrimelFrame::ABFrame::BundleCipher> Cipher();
};
