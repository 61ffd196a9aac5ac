/*
 * The non-template half of the file forms: the header's templates pass in the record-specific work
 * as a callback, and these two run it beside the file access under one catch.
 */
#include "assets/abframe/BinarySerializeOpt.h"

#include <exception>

#include "engine/core/AtomicFile.h"
#include "assets/ReadOnlyFile.h"
#include "engine/core/Log.h"
#include "support/lang/ByteView.h"

namespace BrimelFrame::ABFrame {

bool BinarySerializeOpt::WriteFile(const std::string& path, std::string_view failureText, std::string_view typeName,
                                   const std::function<std::vector<uint8_t>()>& serialize) {
  try {
    // The argument is evaluated first, so a record that fails to serialize never reaches the file.
    engine::AtomicFile::Write(path, serialize());
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(failureText) + std::string(typeName) + "," + error.what());
    return false;
  }
}

void BinarySerializeOpt::ReadFile(const std::string& path, const std::function<void(std::string_view)>& parse) {
  try {
    std::vector<uint8_t> bytes = ReadOnlyFile::ReadAll(path);
    // The text lives no longer than this block, so parse must copy what it keeps.
    parse(support::lang::AsText(bytes));
  } catch (const std::exception& error) {
    engine::Log::Error("此xml无法转成二进制: " + path + "," + error.what());
  }
}

}  // namespace BrimelFrame::ABFrame
