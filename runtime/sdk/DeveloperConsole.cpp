/*
 * Keeps the console's settings and draw count in one process-wide state that every method reads or
 * changes. Draw counts only once Init has run, and Reset puts everything back to the defaults.
 */
#include "runtime/sdk/DeveloperConsole.h"

#include <utility>

namespace runtime::sdk {
namespace {

struct ConsoleState {
  bool initialised = false;
  bool showFrameCounter = false;
  std::string windowsAssembly;
  int64_t draws = 0;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

}  // namespace

// A second Init replaces both settings but leaves the draw count running; only Reset clears it.
void DeveloperConsole::Init(bool showFrameCounter, std::string windowsAssembly) {
  ConsoleState& state = State();
  state.initialised = true;
  state.showFrameCounter = showFrameCounter;
  state.windowsAssembly = std::move(windowsAssembly);
}

bool DeveloperConsole::Initialised() { return State().initialised; }
bool DeveloperConsole::ShowsFrameCounter() { return State().showFrameCounter; }
const std::string& DeveloperConsole::WindowsAssembly() { return State().windowsAssembly; }

void DeveloperConsole::Draw() {
  if (State().initialised) ++State().draws;
}

int64_t DeveloperConsole::DrawCount() { return State().draws; }

void DeveloperConsole::Reset() { State() = ConsoleState{}; }

}  // namespace runtime::sdk
