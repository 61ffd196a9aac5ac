#pragma once
// Parses the host program's command line:
//   vostre --help | --version
//   vostre run [--content DIR] [--data DIR] [--cdn URL] [--mode 1|2|3] [--timeout S] [--android]
//              [--accept-update]
//   vostre demo [--frames N] [--seconds S] [--data DIR]

#include <optional>
#include <string>
#include <vector>

namespace vostre::app {

struct RunOptions {
  std::string contentDir;           // a content build; empty: the sample content of this build
  std::string dataDir;              // persistent-data folder; empty: a folder of the program's choosing
  std::string cdnUrl;               // the content network; given: load mode 3 unless --mode says otherwise
  std::optional<int> mode;          // load mode 1 (built-in archive), 2 (archive and network), 3 (network)
  double timeoutSeconds = 60;       // wall-clock limit for reaching the end of the hand-off
  bool android = false;             // run as the Android build (its platform record, its install tool)
  bool acceptUpdate = false;        // confirm a forced app update and wait for its install
};

struct DemoOptions {
  int frames = 120;                  // used when seconds is not given
  std::optional<double> seconds;     // wall-clock seconds to run instead of a frame count
  std::string dataDir;               // persistent-data folder; empty: a folder of the program's choosing
};

struct Command {
  enum class Kind { Help, Version, Run, Demo };
  Kind kind = Kind::Help;
  RunOptions run;
  DemoOptions demo;
};

// Returns the command, or the usage error text in `error` (exit code 2).
std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

}  // namespace vostre::app
