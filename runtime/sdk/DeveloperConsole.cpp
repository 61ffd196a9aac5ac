#include "runtime/sdk/DeveloperConsole.h"

#include <cstdint>
#include <utility>

namespace runtime::sdk {

namespace {

struct ConsoleState {
  bool engineVisible = false;
  bool initialised = false;
  bool frameCounter = false;
  std::string assembly;
  int32_t draws = 0;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

}  // namespace

bool DeveloperConsole::EngineConsoleVisible() { return State().engineVisible; }
void DeveloperConsole::SetEngineConsoleVisible(bool visible) { State().engineVisible = visible; }

void DeveloperConsole::Init(bool showFrameCounter, std::string assemblyName) {
  State().initialised = true;
  State().frameCounter = showFrameCounter;
  State().assembly = std::move(assemblyName);
}
bool DeveloperConsole::IsInitialised() { return State().initialised; }
bool DeveloperConsole::ShowsFrameCounter() { return State().frameCounter; }
const std::string& DeveloperConsole::AssemblyName() { return State().assembly; }

void DeveloperConsole::Draw() {
  if (State().draws < INT32_MAX) ++State().draws;
}
int32_t DeveloperConsole::DrawCount() { return State().draws; }

void DeveloperConsole::Reset() { State() = ConsoleState{}; }

}  // namespace runtime::sdk
