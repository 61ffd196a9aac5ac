#pragma once
// The command line of vostre-content:
//   vostre-content build DESCRIPTION.json --out DIR
//   vostre-content inspect FILE [--password P --salt S --iv V]
//   vostre-content encrypt FILE [--password P --salt S --iv V]
//   vostre-content decrypt FILE [--password P --salt S --iv V]
//   vostre-content serve DIR [--port P] [--cert C --key K]   (runs until SIGINT or SIGTERM)
// Exit codes: 0 done, 1 the work failed (message on err), 2 the command line is wrong.

#include <ostream>
#include <string>
#include <vector>

namespace vostre::content {

class ContentTool {
 public:
  ContentTool() = delete;

  static constexpr int kOk = 0;
  static constexpr int kFailure = 1;
  static constexpr int kUsage = 2;

  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* UsageText();
};

}  // namespace vostre::content
