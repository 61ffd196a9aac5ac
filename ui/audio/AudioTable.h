#pragma once
// Reading the audio table's bytes. The generated messages do the work: unknown fields of any wire
// type are skipped, a repeated field keeps its last value, empty bytes are a table of no rows.
// Bytes that are no table (truncated input, a tag 0, a text that is not UTF-8) give null for the
// caller to log; what libprotobuf says about them goes to the engine log.

#include <optional>
#include <string_view>

#include "ui/audio/SystemFunctionConfigAudioConfig.pb.h"

namespace HotVostrelin::Proto {

std::optional<SystemFunctionConfigAudioConfigConfigData> ParseAudioTable(std::string_view bytes);

}  // namespace HotVostrelin::Proto
