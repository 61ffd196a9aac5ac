/*
 * Compares a stored engine frame number with the current one; outside play nothing is stored and
 * the work may always run.
 */
#include "battle/crowd/QuenmarExecuteOncePerFrame.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

bool QuenmarExecuteOncePerFrame::CanBeExecute() const {
  if (!engine::Application::IsPlaying()) return true;
  return frameCount != engine::Time::frameCount();
}

void QuenmarExecuteOncePerFrame::MarkAsExecuted() {
  if (engine::Application::IsPlaying()) frameCount = engine::Time::frameCount();
}
