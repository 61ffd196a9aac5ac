/*
 * Refuses module payloads that are not plausible ELF shared objects for this machine. The file
 * header is checked first, since its offsets and counts are then used to find the tables. Each
 * table must lie inside the payload before an entry is read, and every failure leaves through
 * Refuse().
 */
#include "runtime/hotrt/ElfCheck.h"

#include <elf.h>

#include <cstring>
#include <string>

#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw HotModuleError(HotRefusal::BadElf, "module is not loadable here: " + why); }

// offset + count * size <= limit, without overflow.
bool TableFits(uint64_t offset, uint64_t count, uint64_t size, uint64_t limit) {
  // Tested first so that the subtraction below cannot wrap.
  if (offset > limit) return false;
  // Divides instead of multiplying, which could overflow. With offset 64, size 56 and limit 200,
  // 136 / 56 gives room for 2 entries, so a count of 3 fails.
  return size == 0 || count <= (limit - offset) / size;
}

}  // namespace

uint16_t ElfCheck::HostMachine() {
#if defined(__x86_64__)
  return EM_X86_64;
#elif defined(__aarch64__)
  return EM_AARCH64;
#elif defined(__riscv)
  return EM_RISCV;
#else
#error "unknown host machine"
#endif
}

void ElfCheck::Check(std::span<const uint8_t> payload) {
  Elf64_Ehdr header{};
  if (payload.size() < sizeof(header)) Refuse("too short for an ELF header");
  // Copied out because the payload bytes need not be aligned for an Elf64_Ehdr.
  std::memcpy(&header, payload.data(), sizeof(header));
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) Refuse("no ELF magic");
  if (header.e_ident[EI_CLASS] != ELFCLASS64) Refuse("not a 64-bit object");
  if (header.e_ident[EI_DATA] != ELFDATA2LSB) Refuse("not little-endian");
  if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) Refuse("unknown ELF version");
  if (header.e_type != ET_DYN) Refuse("not a shared object");
  if (header.e_machine != HostMachine()) Refuse("built for machine " + std::to_string(header.e_machine));
  if (header.e_ehsize != sizeof(Elf64_Ehdr)) Refuse("odd ELF header size");
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Elf64_Phdr)) Refuse("no program headers");
  if (!TableFits(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), payload.size())) Refuse("program headers out of bounds");
  // A file without section headers passes, since loading works from the program headers.
  if (header.e_shnum != 0 &&
      (header.e_shentsize != sizeof(Elf64_Shdr) || !TableFits(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), payload.size()))) {
    Refuse("section headers out of bounds");
  }
  for (uint16_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr program{};
    std::memcpy(&program, payload.data() + header.e_phoff + uint64_t{i} * sizeof(Elf64_Phdr), sizeof(program));
    // Only loadable segments are tested, each as one block of its size in the file; its size in
    // memory may be larger.
    if (program.p_type == PT_LOAD && !TableFits(program.p_offset, 1, program.p_filesz, payload.size())) {
      Refuse("segment " + std::to_string(i) + " out of bounds");
    }
  }
}

}  // namespace runtime::hotrt
