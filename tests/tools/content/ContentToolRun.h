#pragma once
// Runs the content tool's command line in process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "tools/content/ContentTool.h"

namespace vostre::test {

struct ToolRun {
  int code = -1;
  std::string out;
  std::string err;
};

inline ToolRun RunContentTool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run;
  run.code = vostre::content::ContentTool::Run(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::string SampleDescription() { return std::string(VOSTRE_CONTENT_SAMPLE) + "/content.json"; }

}  // namespace vostre::test
