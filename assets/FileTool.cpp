/*
 * Passes the write to the engine's atomic file, whose errors propagate.
 */
#include "assets/FileTool.h"

#include "engine/core/AtomicFile.h"

namespace BrimelFrame {

void FileTool::CreateFile(const std::string& path, std::span<const uint8_t> bytes) { engine::AtomicFile::Write(path, bytes); }

}  // namespace BrimelFrame
