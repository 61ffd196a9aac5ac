/*
 * Fills a sealed memory file on a worker thread and hands it over, or its error, once the thread
 * is joined.
 */
#include "runtime/hotrt/StagedMemoryFile.h"

#include <system_error>
#include <utility>

namespace runtime::hotrt {

StagedMemoryFile::StagedMemoryFile(std::string name, std::span<const uint8_t> bytes) : name_(std::move(name)), bytes_(bytes) {
  try {
    worker_ = std::thread([this] { Fill(); });
  } catch (const std::system_error&) {
    Fill();
  }
}

StagedMemoryFile::~StagedMemoryFile() {
  if (worker_.joinable()) worker_.join();
}

void StagedMemoryFile::Fill() {
  try {
    file_.emplace(name_, bytes_);
  } catch (...) {
    // An exception leaving a thread's function would end the process, so it is kept for Wait.
    error_ = std::current_exception();
  }
}

SealedMemoryFile& StagedMemoryFile::Wait() {
  if (worker_.joinable()) worker_.join();
  if (error_) std::rethrow_exception(error_);
  return *file_;
}

}  // namespace runtime::hotrt
