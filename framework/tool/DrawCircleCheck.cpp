/*
 * Gathers pointer positions from press to release for FigureGesture to judge. The release has its
 * own test outside the if/else, so the final position is included before Motion runs.
 */
#include "framework/tool/DrawCircleCheck.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

using engine::Input;

void DrawCircleCheck::Start() { fg = std::make_unique<FigureGesture>(); }

void DrawCircleCheck::Update() {
  if (Input::GetMouseButtonDown(0)) {
    fg->Init();
  } else if (Input::GetMouseButton(0)) {
    fg->swipeDatas.push_back(Input::mousePosition());
  }
  if (Input::GetMouseButtonUp(0)) {
    fg->swipeDatas.push_back(Input::mousePosition());
    fg->Motion();
    if (fg->isCircle) engine::Log::Info(kCircleFound);
  }
}
