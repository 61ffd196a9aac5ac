#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace vostre::app {
namespace {

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

const char* UsageText() {
  return "usage: vostre [--help] [--version] <command>\n"
         "\n"
         "commands:\n"
         "  run [--frames N] [--seconds S] [--data DIR]\n"
         "      start a headless engine world and run a demo scene on the real clock at 60 frames a\n"
         "      second, for N frames (default 120) or S seconds; DIR is the persistent-data folder\n";
}

std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Command command;
  if (args.empty()) {
    error = "missing command";
    return std::nullopt;
  }
  const std::string& first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    command.kind = Command::Kind::Help;
    return command;
  }
  if (first == "--version") {
    command.kind = Command::Kind::Version;
    return command;
  }
  if (first != "run") {
    error = "unknown command '" + first + "'";
    return std::nullopt;
  }
  command.kind = Command::Kind::Run;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + option + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (option == "--frames") {
      if (!value(text)) return std::nullopt;
      if (!ParseInt(text, command.run.frames) || command.run.frames < 1) {
        error = "--frames takes a whole number of at least 1, not '" + text + "'";
        return std::nullopt;
      }
    } else if (option == "--seconds") {
      double seconds = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseSeconds(text, seconds) || seconds <= 0) {
        error = "--seconds takes a positive number, not '" + text + "'";
        return std::nullopt;
      }
      command.run.seconds = seconds;
    } else if (option == "--data") {
      if (!value(command.run.dataDir)) return std::nullopt;
      if (command.run.dataDir.empty()) {
        error = "--data takes a folder";
        return std::nullopt;
      }
    } else if (option == "--help" || option == "-h") {
      command.kind = Command::Kind::Help;
      return command;
    } else {
      error = "unknown option '" + option + "'";
      return std::nullopt;
    }
  }
  return command;
}

}  // namespace vostre::app
