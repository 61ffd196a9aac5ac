/*
 * Walks folders depth first and adds each entry to an open libzip archive, asking the callback
 * before an entry and telling it afterwards. A folder's own entry comes first, then its files,
 * then its subfolders, each group sorted by path. Contents stay in contents_, so the packer must
 * outlive the closing of the archive.
 */
#include "assets/ZipPacker.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace {

std::vector<std::filesystem::path> Sorted(std::vector<std::filesystem::path> paths) {
  // Directory iteration has no defined order; sorting makes the entry order repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

// Stamps an entry with the current time and, when there is a password, sets its encryption.
// Callers rule out a negative index first, as the cast would make it a huge one.
void ZipPacker::Prepare(zip_int64_t index) {
  const auto entry = static_cast<zip_uint64_t>(index);
  zip_file_set_mtime(archive_, entry, std::time(nullptr), 0);
  if (password_.empty()) return;
  // AES-256 is used when this libzip build can encrypt with it, otherwise the traditional PKWARE
  // method.
  const zip_uint16_t method = zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
  if (zip_file_set_encryption(archive_, entry, method, password_.c_str()) != 0)
    throw std::runtime_error(zip_strerror(archive_));
}

bool ZipPacker::AddFolder(const std::filesystem::path& folder, const std::string& parentEntry) {
  const std::string entry = (parentEntry.empty() ? "" : parentEntry + "/") + folder.filename().string();
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> folders;
  try {
    // A refusal skips the folder with everything below it and counts as success.
    if (callback_ && !callback_->OnPreZip(entry + "/")) return true;
    const zip_int64_t index = zip_dir_add(archive_, entry.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error(zip_strerror(archive_));
    Prepare(index);
    if (callback_) callback_->OnPostZip(entry + "/");
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
      if (item.is_directory()) folders.push_back(item.path());
      else files.push_back(item.path());
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[ZipUtility.ZipDirectory]: ") + error.what());
    return false;
  }
  for (const auto& file : Sorted(files)) {
    if (file.extension() == ".meta") {
      engine::Log::Warning(file.string() + " not to zip");
      continue;
    }
    AddFile(file, entry);  // a failing file is logged and does not fail its folder
  }
  for (const auto& sub : Sorted(folders))
    if (!AddFolder(sub, entry)) return false;
  return true;
}

bool ZipPacker::AddFile(const std::filesystem::path& file, const std::string& parentEntry) {
  // At the top parentEntry is empty and the name becomes "/a.txt"; ZipWrapper::SafeTarget strips
  // that slash when unpacking.
  const std::string entry = parentEntry + "/" + file.filename().string();
  try {
    if (callback_ && !callback_->OnPreZip(entry)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Could not find file \"" + file.string() + "\"");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw std::runtime_error("\"" + file.string() + "\": read failed");
    // A list never moves its elements, so the pointer given to libzip stays valid while later
    // files are added.
    const std::string& content = contents_.emplace_back(bytes.str());
    zip_source_t* source = zip_source_buffer(archive_, content.data(), content.size(), 0);
    if (!source) throw std::runtime_error(zip_strerror(archive_));
    const zip_int64_t index = zip_file_add(archive_, entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // libzip takes over the source only when the add succeeds; after a failure it is still ours
      // to free.
      zip_source_free(source);
      throw std::runtime_error(zip_strerror(archive_));
    }
    zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    Prepare(index);
    if (callback_) callback_->OnPostZip(entry);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[ZipUtility.ZipFile]: ") + error.what());
    return false;
  }
  return true;
}
