#pragma once
// The command line of one vostre-content command: its positional arguments and its --name value
// options, each allowed option at most once.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vostre::content {

// A command line that does not fit its command; the message goes to the user with the usage.
struct UsageError {
  std::string message;
};

struct CommandArguments {
  std::string command;
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;

  static CommandArguments Parse(const std::vector<std::string>& args, const std::vector<std::string>& allowed) {
    CommandArguments parsed;
    parsed.command = args.front();
    for (size_t i = 1; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg.rfind("--", 0) != 0) {
        parsed.positional.push_back(arg);
        continue;
      }
      const std::string name = arg.substr(2);
      if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
        throw UsageError{parsed.command + ": unknown option " + arg};
      }
      if (i + 1 >= args.size()) throw UsageError{parsed.command + ": " + arg + " needs a value"};
      if (!parsed.options.emplace(name, args[++i]).second) throw UsageError{parsed.command + ": " + arg + " given twice"};
    }
    return parsed;
  }

  std::optional<std::string> Option(const std::string& name) const {
    auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional(it->second);
  }

  const std::string& OnlyFile() const {
    if (positional.size() != 1) throw UsageError{command + ": needs exactly one FILE"};
    return positional.front();
  }
};

}  // namespace vostre::content
