#pragma once
// Adds folders and files to one archive being written for ZipWrapper::Zip. The contents are held
// until the archive is closed, as libzip reads them only then.

#include <zip.h>

#include <filesystem>
#include <list>
#include <string>

#include "assets/ZipWrapper.h"

class ZipPacker {
 public:
  ZipPacker(zip_t* archive, std::string password, ZipWrapper::ZipCallback* callback)
      : archive_(archive), password_(std::move(password)), callback_(callback) {}

  // The folder becomes parentEntry + name + "/" (just name at the top).
  bool AddFolder(const std::filesystem::path& folder, const std::string& parentEntry);
  // The file becomes parentEntry + "/" + its name.
  bool AddFile(const std::filesystem::path& file, const std::string& parentEntry);

 private:
  void Prepare(zip_int64_t index);

  zip_t* archive_ = nullptr;
  std::string password_;
  ZipWrapper::ZipCallback* callback_ = nullptr;
  std::list<std::string> contents_;
};
