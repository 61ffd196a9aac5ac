/*
 * Appends render commands to a bounded per-world list and keeps totals of temporaries beside it.
 */
#include "engine/render/RenderLog.h"

#include <utility>

#include "engine/core/BoundedRecord.h"
#include "engine/core/PerWorld.h"

namespace engine {

RenderLog& RenderLog::Get() { return PerWorld<RenderLog>::Get(); }

std::vector<RenderCommand> RenderLog::Draws() const {
  std::vector<RenderCommand> draws;
  for (const RenderCommand& command : commands_) {
    if (command.kind == RenderCommand::Kind::SetTarget || command.kind == RenderCommand::Kind::Clear ||
        command.kind == RenderCommand::Kind::Blit) {
      draws.push_back(command);
    }
  }
  return draws;
}

void RenderLog::Add(RenderCommand command) {
  // The totals are kept apart from the list, so liveTemporaries stays right when old commands are
  // dropped or Clear empties the list: 3 taken and 1 released still gives 2.
  if (command.kind == RenderCommand::Kind::GetTemporary) ++taken_;
  if (command.kind == RenderCommand::Kind::ReleaseTemporary) ++released_;
  AppendBounded(commands_, std::move(command));
}

}  // namespace engine
