/*
 * Packs each call into a LogEntry and passes it to one process-wide sink. SinkMutex guards only
 * the slot that holds the sink; the write happens after it is released, and the two sinks here
 * lock a mutex of their own.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/ControlCharacters.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so logging also works during the static initialization of other files.
std::shared_ptr<LogSink>& SinkSlot() {
  static std::shared_ptr<LogSink> sink = std::make_shared<StderrLogSink>();
  return sink;
}

// The returned copy keeps the sink alive through a write even if another thread replaces it
// meanwhile.
std::shared_ptr<LogSink> CurrentSink() {
  std::lock_guard lock(SinkMutex());
  return SinkSlot();
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogChannel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogChannel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogChannel::Error, text, context); }

void Log::Write(LogChannel channel, std::string_view text, const Object* context) {
  // Only the context's id is stored, so an entry can outlive the object.
  LogEntry entry{channel, std::string(text), context ? context->GetInstanceID() : 0, std::this_thread::get_id()};
  if (auto sink = CurrentSink()) sink->Write(entry);
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
  if (!sink) sink = std::make_shared<StderrLogSink>();
  std::lock_guard lock(SinkMutex());
  // After the swap the parameter holds the previous sink, which a caller can pass back later to
  // restore it.
  std::swap(SinkSlot(), sink);
  return sink;
}

void StderrLogSink::Write(const LogEntry& entry) {
  // Indexed by the channel's number, so the order must match LogChannel.
  static constexpr const char* kTags[] = {"I ", "W ", "E "};
  std::lock_guard lock(mutex_);
  // One entry, one line: whatever a text holds, it cannot forge another line or drive the terminal.
  std::fprintf(stderr, "%s%s\n", kTags[static_cast<int>(entry.channel)], EscapedText(entry.text).c_str());
}

void CapturingLogSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

// The copy is made under the lock, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> CapturingLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CapturingLogSink::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& e : entries_) texts.push_back(e.text);
  return texts;
}

std::vector<std::string> CapturingLogSink::Texts(LogChannel channel) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& e : entries_)
    if (e.channel == channel) texts.push_back(e.text);
  return texts;
}

// Compares the whole text; a part of it does not match.
bool CapturingLogSink::Contains(LogChannel channel, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (e.channel == channel && e.text == text) return true;
  return false;
}

void CapturingLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
