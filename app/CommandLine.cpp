/*
 * Turns the argument list into a Command, or into an error text and no value. The first argument
 * picks the command. For run and demo the rest goes through ReadOptions, which calls a lambda of
 * that command for each option; the lambda pulls its operand through a callback that also moves
 * the loop on. Values are checked as they are read, and the one rule that spans two options is
 * checked after the loop.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace vostre::app {
namespace {

// Accepts the text only if all of it is a decimal integer that fits an int. from_chars skips no
// leading blanks and takes no plus sign, and the end check refuses a remainder, so "+3", "12x" and
// the empty string fail. On "12x" the answer is false although out already holds 12.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars also reads "inf" and "nan" as doubles, so the finite check is what turns them away.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Walks the options after the command; `handle` answers false after setting error.
template <class Handle>
bool ReadOptions(const std::vector<std::string>& args, std::string& error, bool& help, Handle&& handle) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Takes the next argument as the operand and advances the loop's own index, so the loop does
    // not meet it again as an option. The operand is not inspected: in "--data --android" the
    // folder becomes "--android".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + option + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (option == "--help" || option == "-h") {
      // Ends the reading at once: a mistake in an earlier option has already been reported, while
      // anything after the help option goes unread.
      help = true;
      return true;
    }
    if (!handle(option, value)) {
      // A handler that refused a value has set its own text; an empty error means no option
      // matched. This relies on the caller passing in an empty error.
      if (error.empty()) error = "unknown option '" + option + "'";
      return false;
    }
  }
  return true;
}

bool ReadFolder(const std::string& option, std::string& out, std::string& error) {
  // An empty operand is refused because an empty folder in the options already means the default
  // one.
  if (!out.empty()) return true;
  error = option + " takes a folder";
  return false;
}

}  // namespace

const char* UsageText() {
  return "usage: vostre [--help] [--version] <command>\n"
         "\n"
         "commands:\n"
         "  run [--content DIR] [--data DIR] [--cdn URL] [--mode 1|2|3] [--timeout S] [--android]\n"
         "      [--accept-update]\n"
         "      start up on a content build (default: the sample content of this build) up to the\n"
         "      hand-off to the hot-update module, its loading and the main scene; load mode 1 reads\n"
         "      the built-in archive, --cdn URL switches to load mode 3 on that content network; DIR\n"
         "      of --data is the persistent-data folder; gives up after S seconds (default 60);\n"
         "      --android runs as the Android build; --accept-update confirms a forced app update\n"
         "      and waits for its package to be installed\n"
         "  demo [--frames N] [--seconds S] [--data DIR]\n"
         "      start a headless engine world and run a demo scene on the real clock at 60 frames a\n"
         "      second, for N frames (default 120) or S seconds\n";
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
  bool help = false;
  bool read = false;
  if (first == "run") {
    command.kind = Command::Kind::Run;
    RunOptions& run = command.run;
    read = ReadOptions(args, error, help, [&](const std::string& option, auto& value) {
      std::string text;
      // The order of the two calls matters: when the operand is missing, the second is skipped and
      // the "needs a value" text stays.
      if (option == "--content") return value(run.contentDir) && ReadFolder(option, run.contentDir, error);
      if (option == "--data") return value(run.dataDir) && ReadFolder(option, run.dataDir, error);
      if (option == "--cdn") {
        if (!value(run.cdnUrl)) return false;
        if (run.cdnUrl.starts_with("http://") || run.cdnUrl.starts_with("https://")) return true;
        error = "--cdn takes an http:// or https:// address, not '" + run.cdnUrl + "'";
        return false;
      }
      if (option == "--mode") {
        int mode = 0;
        if (!value(text)) return false;
        if (ParseInt(text, mode) && mode >= 1 && mode <= 3) {
          run.mode = mode;
          return true;
        }
        error = "--mode takes 1, 2 or 3, not '" + text + "'";
        return false;
      }
      if (option == "--android" || option == "--accept-update") {
        (option == "--android" ? run.android : run.acceptUpdate) = true;
        return true;
      }
      if (option == "--timeout") {
        if (!value(text)) return false;
        // A refused number may remain in timeoutSeconds, but it does not get out, since a false
        // answer here ends in no command.
        if (ParseSeconds(text, run.timeoutSeconds) && run.timeoutSeconds > 0) return true;
        error = "--timeout takes a positive number, not '" + text + "'";
        return false;
      }
      return false;
    });
    // Waits until all options are read so that their order does not matter: "--mode 2" alone
    // fails, while --cdn may stand before or after it. Without --mode the value 1 is assumed here
    // and nothing is required.
    if (read && !help && run.mode.value_or(1) != 1 && run.cdnUrl.empty()) {
      error = "--mode " + std::to_string(*run.mode) + " needs --cdn";
      return std::nullopt;
    }
  } else if (first == "demo") {
    command.kind = Command::Kind::Demo;
    DemoOptions& demo = command.demo;
    read = ReadOptions(args, error, help, [&](const std::string& option, auto& value) {
      std::string text;
      if (option == "--frames") {
        if (!value(text)) return false;
        if (ParseInt(text, demo.frames) && demo.frames >= 1) return true;
        error = "--frames takes a whole number of at least 1, not '" + text + "'";
        return false;
      }
      if (option == "--seconds") {
        double seconds = 0;
        if (!value(text)) return false;
        if (ParseSeconds(text, seconds) && seconds > 0) {
          demo.seconds = seconds;
          return true;
        }
        error = "--seconds takes a positive number, not '" + text + "'";
        return false;
      }
      if (option == "--data") return value(demo.dataDir) && ReadFolder(option, demo.dataDir, error);
      return false;
    });
  } else {
    error = "unknown command '" + first + "'";
    return std::nullopt;
  }
  if (!read) return std::nullopt;
  // Help replaces only the kind; options read before it stay in the command.
  if (help) command.kind = Command::Kind::Help;
  return command;
}

}  // namespace vostre::app
