/*
 * Start records the parent's local position as the origin; Update then compares the parent with it
 * to decide between growing and clearing the line. The index counts the line's points and restarts
 * at 0 whenever the line is cleared.
 */
#include "framework/tool/DrawPaper.h"

#include "runtime/tween/Tweens.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

void DrawPaper::Start() {
  parent_ = transform()->parent()->sceneObject();
  m_ani = parent_->GetComponent<engine::Animation>();
  m_ani->Play(kClip);
  currentPosition = parent_->transform()->localPosition();
  m_line = GetComponent<engine::LineRenderer>();
}

void DrawPaper::Update() {
  const Vector3 hand = transform()->parent()->localPosition();
  if (m_ani->IsPlaying(kClip) && Vector3::Distance(hand, currentPosition) > kStartDistance) {
    ++index;
    DrawLine(index);
  } else {
    index = 0;
    DrawLine(0);
    if (!m_ani->IsPlaying(kClip)) PaperFade();
  }
}

void DrawPaper::DrawLine(int32_t points) {
  // The count grows first so that the new last slot exists when its position is set.
  m_line->SetPositionCount(points);
  if (points > 0) m_line->SetPosition(points - 1, transform()->position());
}

void DrawPaper::PaperFade() { m_ani->Play(kClip); }

void DrawPaper::OnDestroy() {
  for (const Ref<SceneObject>& object : {sceneObject(), parent_}) {
    // Skips a parent that is already destroyed, or was never found because Start did not run.
    if (!object.HasTarget()) continue;
    runtime::tween::Kill(object.Identity(), true);
    for (const Ref<engine::Component>& component : object.Raw()->GetComponents<engine::Component>()) {
      runtime::tween::Kill(component.Identity(), true);
    }
  }
}
