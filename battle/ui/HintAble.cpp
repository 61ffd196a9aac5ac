/*
 * Awake subscribes to a button on the same object, and each click starts ShowHint as a detached
 * task, so the click handler does not wait for the view to open.
 */
#include "battle/ui/HintAble.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/tool/SceneObjectExtension.h"
#include "ui/UIManager.h"

namespace Vostrelin {

void HintAble::Awake() {
  auto button = SceneObjectExtension::GetCompententOrNew<engine::Button>(sceneObject());
  engine::Ref<HintAble> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void HintAble::OnClick() { ShowHint().Forget(); }

engine::tasks::Task<void> HintAble::ShowHint() {
  // Read before the await, so mouse movement while the view opens does not shift the hint.
  const engine::Vector3 pointer = engine::Input::mousePosition();
  co_await BrimelFrame::UI::UIManager::ShowView(kView, true, support::lang::Box(int32_t{isTop ? 1 : 0}),
                                                support::lang::Box(hintMsg),
                                                support::lang::Box(engine::Vector3(pointer.x, pointer.y, 0)));
}

}  // namespace Vostrelin
