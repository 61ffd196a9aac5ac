#pragma once
// A sealed memory file filled on a worker thread of its own, begun while the caller checks the
// module's signature: the two passes over the bytes run side by side. Nothing is mapped; the file
// is only handed out by Wait, which the caller reaches after every check passed. Dropped unused,
// it waits for the worker and closes the file.

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "runtime/hotrt/HotRuntime.h"
#include "runtime/hotrt/SealedMemoryFile.h"

namespace runtime::hotrt {

class StagedMemoryFile final : public HotRuntime::Staging {
 public:
  // The bytes must stay as they are until Wait returns or the object is gone. Where no thread can
  // be started the file is filled here, in the caller's time.
  StagedMemoryFile(std::string name, std::span<const uint8_t> bytes);
  ~StagedMemoryFile() override;
  StagedMemoryFile(const StagedMemoryFile&) = delete;
  StagedMemoryFile& operator=(const StagedMemoryFile&) = delete;

  // The filled and sealed file; raises what filling it raised (HotModuleError(LoadFailed)).
  SealedMemoryFile& Wait();

 private:
  void Fill();

  std::string name_;
  std::span<const uint8_t> bytes_;
  std::optional<SealedMemoryFile> file_;
  std::exception_ptr error_;
  std::thread worker_;
};

}  // namespace runtime::hotrt
