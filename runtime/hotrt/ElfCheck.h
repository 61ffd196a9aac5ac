#pragma once
// Cheap sanity checks on a module payload before it goes near the dynamic loader: a 64-bit
// little-endian ELF shared object for this machine whose header tables lie inside the bytes.

#include <cstdint>
#include <span>

namespace runtime::hotrt {

class ElfCheck {
 public:
  ElfCheck() = delete;

  // Raises HotModuleError(BadElf) saying what is wrong.
  static void Check(std::span<const uint8_t> payload);
  static uint16_t HostMachine();
};

}  // namespace runtime::hotrt
