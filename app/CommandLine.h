#pragma once
// Parses the host program's command line: `vostre --help`, `vostre --version`,
// `vostre run [--frames N] [--seconds S] [--data DIR]`.

#include <optional>
#include <string>
#include <vector>

namespace vostre::app {

struct RunOptions {
  int frames = 120;                  // used when seconds is not given
  std::optional<double> seconds;     // wall-clock seconds to run instead of a frame count
  std::string dataDir;               // persistent-data folder; empty: a folder of the program's choosing
};

struct Command {
  enum class Kind { Help, Version, Run };
  Kind kind = Kind::Help;
  RunOptions run;
};

// Returns the command, or the usage error text in `error` (exit code 2).
std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

}  // namespace vostre::app
