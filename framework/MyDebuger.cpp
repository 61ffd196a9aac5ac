#include "framework/MyDebuger.h"

#include "engine/app/Application.h"

void MyDebuger::InitLogger(LogLevel logLevel) {
  m_logLevel = engine::Application::Platform() == engine::RuntimePlatform::Android ? logLevel : LogLevel::All;
}

void MyDebuger::LogTodo(std::string_view todosomthing) {
  LogWarning(std::string("==============Todo ") + std::string(todosomthing));
}

void MyDebuger::Write(engine::LogChannel channel, const std::string& text, const engine::Object* context) {
  engine::Log::Write(channel, text, context);
}
