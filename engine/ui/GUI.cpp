/*
 * Labels live in a record looked up for the running world at each call, so Labels reads back what
 * Label stored while that same world runs.
 */
#include "engine/ui/GUI.h"

#include <utility>

#include "engine/core/BoundedRecord.h"
#include "engine/core/PerWorld.h"

namespace engine {

namespace {
struct GUIRecord {
  std::vector<GUILabel> labels;
};
}  // namespace

void GUI::Label(Rect position, std::string text, const GUIStyle& style) {
  AppendBounded(PerWorld<GUIRecord>::Get().labels, {position, std::move(text), style});
}

const std::vector<GUILabel>& GUI::Labels() { return PerWorld<GUIRecord>::Get().labels; }

}  // namespace engine
