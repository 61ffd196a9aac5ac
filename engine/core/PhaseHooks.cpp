/*
 * Keeps callbacks per frame phase and runs them in the order added, sending what they throw to the
 * error log. Add hands out the id that Remove looks up across the phases, and a removal made while
 * its phase runs leaves a hole that Run clears at its end.
 */
#include "engine/core/PhaseHooks.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

int32_t PhaseHooks::Add(FramePhase phase, Hook hook) {
  if (!hook) return 0;
  const int32_t id = nextId_++;
  phases_[static_cast<int>(phase)].entries.push_back({id, std::make_shared<Hook>(std::move(hook))});
  return id;
}

void PhaseHooks::Remove(int32_t id) {
  for (auto& phase : phases_) {
    auto it = std::find_if(phase.entries.begin(), phase.entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == phase.entries.end()) continue;
    // Erasing now would shift later entries under Run's index and make it skip one, so the entry
    // is only emptied.
    if (phase.running) {
      it->id = 0;
      it->hook.reset();
      phase.holes = true;
    } else {
      phase.entries.erase(it);
    }
    return;
  }
}

void PhaseHooks::Run(FramePhase which) {
  Phase& phase = phases_[static_cast<int>(which)];
  if (phase.entries.empty()) return;
  phase.running = true;
  const std::size_t count = phase.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!phase.entries[i].hook) continue;
    // This copy keeps the callable alive if it removes itself, and Add may reallocate the entries
    // meanwhile.
    std::shared_ptr<Hook> hook = phase.entries[i].hook;
    try {
      (*hook)();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("unknown exception in a frame hook");
    }
  }
  phase.running = false;
  if (phase.holes) {
    std::erase_if(phase.entries, [](const Entry& e) { return e.id == 0; });
    phase.holes = false;
  }
}

}  // namespace engine
