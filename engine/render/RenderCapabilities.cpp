/*
 * Keeps two support flags in one per-world struct, so a value set in one world is read back by
 * later calls in that world, and a world where neither was set reports both as true.
 */
#include "engine/render/RenderCapabilities.h"

#include "engine/core/PerWorld.h"

namespace engine {
namespace {

struct Capabilities {
  bool imageEffects = true;
  bool renderTextures = true;
};

}  // namespace

bool RenderCapabilities::supportsImageEffects() { return PerWorld<Capabilities>::Get().imageEffects; }
bool RenderCapabilities::supportsRenderTextures() { return PerWorld<Capabilities>::Get().renderTextures; }
void RenderCapabilities::SetSupportsImageEffects(bool value) { PerWorld<Capabilities>::Get().imageEffects = value; }
void RenderCapabilities::SetSupportsRenderTextures(bool value) { PerWorld<Capabilities>::Get().renderTextures = value; }

}  // namespace engine
