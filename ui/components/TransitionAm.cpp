/*
 * Fades one image in two ways that share its alpha. Show and Hide only set state, and Update moves
 * the alpha frame by frame; ShowMaskAm and HideAm chain two tweens instead. m_showTweenAm keeps
 * Update off the image while the chain runs. Both ways end by hiding the object.
 */
#include "ui/components/TransitionAm.h"

#include <cstdint>
#include <optional>

#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/UiTweens.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using engine::Color;
using engine::Ref;
using support::lang::Box;
using support::lang::Unbox;

namespace {

constexpr float kFromBlack = -1;
constexpr float kMaskSeconds = 0.2f;

// Accepts the four number types a caller may box; any other content gives nullopt, which Show
// reports.
std::optional<float> NumberIn(const Box& box) {
  if (auto f = Unbox<float>(box)) return *f;
  if (auto d = Unbox<double>(box)) return static_cast<float>(*d);
  if (auto i = Unbox<int32_t>(box)) return static_cast<float>(*i);
  if (auto l = Unbox<int64_t>(box)) return static_cast<float>(*l);
  return std::nullopt;
}

}  // namespace

void TransitionAm::Start() {
  if (auto image = FadeImage()) m_tempcolor = image->color();
  SceneObjectExtension::Hide(sceneObject());
}

// Looks the image up on first use and keeps it. SetAlpha does not check m_image, so a caller must
// have got an image from here first.
Ref<engine::Image> TransitionAm::FadeImage() {
  if (!m_image) m_image = GetComponent<engine::Image>();
  if (!m_image) MyDebuger::LogError("TransitionAm: '" + GetName() + "' has no image to fade");
  return m_image;
}

void TransitionAm::SetAlpha(float alpha) {
  Color c = m_image->color();
  c.a = alpha;
  m_image->SetColor(c);
}

void TransitionAm::Show(const Box& targetalpha, const Box&, const Box&) {
  const std::optional<float> target = NumberIn(targetalpha);
  if (!target) {
    MyDebuger::LogError("TransitionAm.Show: the target alpha is no number; '" + GetName() + "' stays as it is");
    return;
  }
  if (!FadeImage()) return;
  // Exact comparison works here, because -1 converts to float without rounding from each accepted
  // type.
  if (*target == kFromBlack) {
    SetAlpha(1);
    // With alpha 1 already above target 0, the next Update only clears m_isShow; the fall starts
    // the frame after.
    m_targetalpha = 0;
  } else {
    SetAlpha(0);
    m_targetalpha = *target;
  }
  SceneObjectExtension::Show(sceneObject());
  m_isShow = true;
  // The last sibling is drawn over the others, so the fade covers them.
  transform()->SetAsLastSibling();
}

void TransitionAm::Update() {
  // m_image stays empty until FadeImage has found one; Update does not search, so it logs no error
  // each frame.
  if (m_showTweenAm || !m_image) return;
  const float step = m_moveSpeed * engine::Time::deltaTime();
  float alpha = m_image->color().a;
  // One way a frame: the frame that reaches the target (or finds it reached) only ends the rise.
  if (m_isShow) {
    if (alpha < m_targetalpha) {
      alpha += step;
      SetAlpha(alpha);
    }
    // The last step may overshoot the target slightly. With the defaults the rise to 0.8 takes
    // about 0.8 s.
    if (alpha >= m_targetalpha) m_isShow = false;
  } else if (alpha > 0) {
    alpha -= step;
    SetAlpha(alpha);
    if (alpha <= 0) SceneObjectExtension::Hide(sceneObject());
  }
}

void TransitionAm::ShowMaskAm(const Box&, const Box&, const Box&) {
  if (!FadeImage()) return;
  // Must be set before the alpha changes, or Update would move the same alpha against the tween.
  // It stays set through both tweens.
  m_showTweenAm = true;
  SceneObjectExtension::Show(sceneObject());
  transform()->SetAsLastSibling();
  m_image->SetColor(Color(0, 0, 0, 0));
  Ref<TransitionAm> self(this);
  // The second half starts only when the first completes, and only if the component still exists
  // by then.
  tween::Fade(m_image, 1, kMaskSeconds)->OnComplete([self] {
    if (self) self->HideAm();
  });
}

void TransitionAm::HideAm() {
  if (!FadeImage()) return;
  m_image->SetColor(Color(0, 0, 0, 1));
  Ref<TransitionAm> self(this);
  tween::Fade(m_image, 0, kMaskSeconds)->OnComplete([self] {
    if (!self) return;
    SceneObjectExtension::Hide(self->sceneObject());
    // Cleared last, after the hide, which hands the alpha back to Update.
    self->m_showTweenAm = false;
  });
}

}  // namespace Vostrelin
