/*
 * Reads a file's raw bytes in one go and leaves writing to engine::AtomicFile; a failed read
 * throws with the path and the system's error text.
 */
#include "framework/tool/TextFile.h"


#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AtomicFile.h"

namespace BrimelFrame::Tool {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw TextFileError(what + " " + path + ": " + std::strerror(error));
}

}  // namespace

bool TextFile::Exists(const std::string& path) {
  // With an error_code a failed lookup does not throw: it reads as false, as does a directory.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string TextFile::ReadAllText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("Could not read", path, errno);
  std::ostringstream content;
  // An empty file sets the fail bit on content, not on in, so it reads as an empty string.
  content << in.rdbuf();
  if (in.bad()) Fail("Could not read", path, EIO);
  return content.str();
}

void TextFile::WriteAllText(const std::string& path, std::string_view text) { engine::AtomicFile::Write(path, text); }

}  // namespace BrimelFrame::Tool
