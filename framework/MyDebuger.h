#pragma once
// The one logger of the system: a fixed "[MyLog]" prefix and one process-wide level over the engine
// log. Formatting happens only after the level test, and a bad format never throws: the format text is
// written unformatted instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "support/lang/Exceptions.h"
#include "support/lang/Format.h"
#include "support/lang/ToText.h"

enum class LogLevel : int32_t { NoLog = 0, Error = 1, Waring = 2, All = 3 };

class MyDebuger {
 public:
  static constexpr std::string_view kPrefix = "[MyLog]";

  static void InitLogger(LogLevel logLevel = LogLevel::All);
  static LogLevel Level() { return m_logLevel; }

  template <class M>
  static void Log(const M& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::All)) Write(engine::LogChannel::Info, Prefixed(message), context);
  }

  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    if (Enabled(LogLevel::All)) Write(engine::LogChannel::Info, Formatted(format, args...), nullptr);
  }
  template <class... A>
  static void LogFormat(const engine::Object* context, std::string_view format, const A&... args) {
    if (Enabled(LogLevel::All)) Write(engine::LogChannel::Info, Formatted(format, args...), context);
  }

  template <class M>
  static void LogWarning(const M& message) {
    if (Enabled(LogLevel::Waring)) Write(engine::LogChannel::Warning, Prefixed(message), nullptr);
  }
  template <class M>
  static void LogWarning(const M& message, const engine::Object* context) {
    if (Enabled(LogLevel::Waring)) Write(engine::LogChannel::Warning, Prefixed(message), context);
  }
  // The script form: any second value that is not an engine object is written after " script ".
  template <class M, class S>
    requires(!std::is_convertible_v<const S&, const engine::Object*>)
  static void LogWarning(const M& message, const S& scriptobj) {
    if (Enabled(LogLevel::Waring))
      Write(engine::LogChannel::Warning, Prefixed(message) + " script " + support::lang::ToText(scriptobj),
            nullptr);
  }

  template <class... A>
  static void LogWarningFormat(std::string_view format, const A&... args) {
    if (Enabled(LogLevel::Waring)) Write(engine::LogChannel::Warning, Formatted(format, args...), nullptr);
  }
  template <class... A>
  static void LogWarningFormat(const engine::Object* context, std::string_view format, const A&... args) {
    if (Enabled(LogLevel::Waring)) Write(engine::LogChannel::Warning, Formatted(format, args...), context);
  }

  template <class M>
  static void LogError(const M& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Error)) Write(engine::LogChannel::Error, Prefixed(message), context);
  }

  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    if (Enabled(LogLevel::Error)) Write(engine::LogChannel::Error, Formatted(format, args...), nullptr);
  }
  template <class... A>
  static void LogErrorFormat(const engine::Object* context, std::string_view format, const A&... args) {
    if (Enabled(LogLevel::Error)) Write(engine::LogChannel::Error, Formatted(format, args...), context);
  }

  static void LogTodo(std::string_view todosomthing);

  // First call with a label starts its stopwatch; the second writes the elapsed real time (at any
  // level, also NoLog) and forgets the label.
  static void LogTime(std::string_view timerKey);

 private:
  static bool Enabled(LogLevel needed) { return static_cast<int32_t>(m_logLevel) >= static_cast<int32_t>(needed); }

  template <class M>
  static std::string Prefixed(const M& message) {
    std::string text(kPrefix);
    text += support::lang::ToText(message);
    return text;
  }

  template <class... A>
  static std::string Formatted(std::string_view format, const A&... args) {
    std::string full(kPrefix);
    full += format;
    try {
      return support::lang::Format(full, args...);
    } catch (const support::lang::FormatError&) {
      return full;
    }
  }

  static void Write(engine::LogChannel channel, const std::string& text, const engine::Object* context);

  static inline LogLevel m_logLevel = LogLevel::NoLog;
  static inline std::unordered_map<std::string, float> _timerLogDic;
};
