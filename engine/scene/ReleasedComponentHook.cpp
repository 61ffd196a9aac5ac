/*
 * Holds one process-wide hook; installing another replaces it, and null means none is installed.
 */
#include "engine/scene/ReleasedComponentHook.h"

namespace engine {
namespace {
ReleasedComponentHook installed = nullptr;
}  // namespace

void SetReleasedComponentHook(ReleasedComponentHook hook) { installed = hook; }
ReleasedComponentHook GetReleasedComponentHook() { return installed; }

}  // namespace engine
