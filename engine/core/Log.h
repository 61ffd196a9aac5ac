#pragma once
// The engine log: three channels, an optional context object, no prefix and no level filter.
// The sink is swappable and thread-safe; tests install a CapturingLogSink and assert exact texts.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Object;

enum class LogChannel { Info, Warning, Error };

struct LogEntry {
  LogChannel channel = LogChannel::Info;
  std::string text;
  int32_t contextId = 0;  // 0: no context object
  std::thread::id thread;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  static void Write(LogChannel channel, std::string_view text, const Object* context = nullptr);

  // Installs a sink and returns the previous one; null restores the standard-error sink.
  static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

// Writes "I ", "W " or "E " and the text to standard error, one line an entry (control characters
// escaped as EscapedText does).
class StderrLogSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override;

 private:
  std::mutex mutex_;
};

class CapturingLogSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Texts() const;  // every channel, in order
  std::vector<std::string> Texts(LogChannel channel) const;
  bool Contains(LogChannel channel, std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
