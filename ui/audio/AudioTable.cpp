#include "ui/audio/AudioTable.h"

#include <climits>
#include <mutex>
#include <string>

#include <google/protobuf/stubs/logging.h>

#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"

namespace HotVostrelin::Proto {
namespace {

// libprotobuf writes its complaints (a text that is not UTF-8, ...) to stderr by itself; they belong
// on the engine log, which is thread-safe as the handler must be.
void LogToEngine(google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
  const std::string text = "protobuf: " + engine::EscapedText(message) + " (" + file + ":" + std::to_string(line) + ")";
  if (level == google::protobuf::LOGLEVEL_INFO) {
    engine::Log::Info(text);
  } else if (level == google::protobuf::LOGLEVEL_WARNING) {
    engine::Log::Warning(text);
  } else {
    engine::Log::Error(text);
  }
}

}  // namespace

std::optional<SystemFunctionConfigAudioConfigConfigData> ParseAudioTable(std::string_view bytes) {
  static std::once_flag routed;
  std::call_once(routed, [] { google::protobuf::SetLogHandler(&LogToEngine); });
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    engine::Log::Error("the audio table is too large to read: " + std::to_string(bytes.size()) + " bytes");
    return std::nullopt;
  }
  SystemFunctionConfigAudioConfigConfigData table;
  if (!table.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  // Unknown fields are skipped on reading; kept, they would be written out again.
  table.DiscardUnknownFields();
  return table;
}

}  // namespace HotVostrelin::Proto
