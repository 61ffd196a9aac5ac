#pragma once
// The key and signing commands of vostre-content:
//   vostre-content keygen OUT_PRIVATE OUT_PUBLIC [--trust OUT_TRUST_ASSET]
//   vostre-content sign --key PRIVATE_KEY_FILE --kind assembly|aot-image --name NAME IN OUT
//                       [--version N] [--host-abi ID]
// Same exit codes and message forms as ContentTool::Run.

#include <ostream>
#include <string>
#include <vector>

namespace vostre::content {

class SigningCommands {
 public:
  SigningCommands() = delete;

  static bool Handles(const std::string& command);
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace vostre::content
