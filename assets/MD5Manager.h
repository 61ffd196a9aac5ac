#pragma once
// MD5 of bundle files in the form of the MD5 table: 32 lower-case hexadecimal digits, compared
// exactly. A missing file answers with the empty text, which never equals a table entry.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/Singleton.h"

namespace BrimelFrame::ABFrame {

class MD5Manager : public Singleton<MD5Manager> {
 public:
  // "" without a log for a missing file; "" and an engine error line when it cannot be read.
  std::string BuildFileMd5(const std::string& path);

  // Lower-case hexadecimal pairs without separators.
  static std::string FormatMD5(std::span<const uint8_t> bytes);
  static std::string Md5(std::string_view text);

  // Writes BuildFileMd5 of the file to the file path + "_md5.dat".
  void SaveMd5(const std::string& file);
  // The same; the save path has never been used, the side file always sits beside the file.
  void SaveMd5(const std::string& file, const std::string& savePath);

  // The text of path + "_md5.dat"; "" on any failure.
  std::string GetMd5(const std::string& path);

  static constexpr std::string_view kSideFileSuffix = "_md5.dat";

 private:
  friend class Singleton<MD5Manager>;
  MD5Manager() = default;
};

}  // namespace BrimelFrame::ABFrame
