#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoRun.h"

int main(int argc, char** argv) {
  using vostre::app::Command;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto command = vostre::app::ParseCommandLine(args, error);
  if (!command) {
    std::cerr << "vostre: " << error << "\n" << vostre::app::UsageText();
    return 2;
  }
  switch (command->kind) {
    case Command::Kind::Help:
      std::cout << vostre::app::UsageText();
      return 0;
    case Command::Kind::Version:
      std::cout << "vostre " << VOSTRE_VERSION << "\n";
      return 0;
    case Command::Kind::Run:
      try {
        vostre::app::RunDemo(command->run, std::cout);
        return 0;
      } catch (const std::exception& e) {
        std::cerr << "vostre: " << e.what() << "\n";
        return 1;
      }
  }
  return 1;
}
