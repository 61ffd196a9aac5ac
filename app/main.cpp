/*
 * Parses the arguments, runs the chosen command and turns the outcome into an exit code: 2 for a
 * usage error, 1 for a run that failed or threw, 0 otherwise. Standard exceptions from run and
 * demo end in a message on stderr.
 */
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoRun.h"
#include "app/RoadRun.h"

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
        // Only a terminal gets the redrawn bar; with output sent to a file or pipe the progress
        // comes as plain lines.
        return vostre::app::RunRoad(command->run, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1);
      } catch (const std::exception& e) {
        std::cerr << "vostre: " << e.what() << "\n";
        return 1;
      }
    case Command::Kind::Demo:
      try {
        vostre::app::RunDemo(command->demo, std::cout);
        return 0;
      } catch (const std::exception& e) {
        std::cerr << "vostre: " << e.what() << "\n";
        return 1;
      }
  }
  return 1;
}
