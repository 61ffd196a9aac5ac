/*
 * Sets the process-wide log level, times labelled spans and passes finished text to the engine
 * log.
 */
#include "framework/MyDebuger.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

void MyDebuger::InitLogger(LogLevel logLevel) {
  // Off Android the argument is ignored and everything is logged.
  m_logLevel = engine::Application::Platform() == engine::RuntimePlatform::Android ? logLevel : LogLevel::All;
}

void MyDebuger::LogTodo(std::string_view todosomthing) {
  LogWarning(std::string("==============Todo ") + std::string(todosomthing));
}

void MyDebuger::LogTime(std::string_view timerKey) {
  const float now = engine::Time::realtimeSinceStartup();
  std::string key(timerKey);
  auto found = _timerLogDic.find(key);
  if (found == _timerLogDic.end()) {
    _timerLogDic.emplace(std::move(key), now);
    return;
  }
  const float elapsed = now - found->second;
  // Erased only after its start time has been read, since this invalidates the iterator; a third
  // call with the label starts a new timing.
  _timerLogDic.erase(found);
  engine::Log::Info(support::lang::Format("[LogTime] {0} take time {1}", timerKey, elapsed));
}

void MyDebuger::Write(engine::LogChannel channel, const std::string& text, const engine::Object* context) {
  engine::Log::Write(channel, text, context);
}
