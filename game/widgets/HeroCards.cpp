/*
 * Fills the cards through two shared helpers, Show and Write: each Init makes its card visible
 * first and then sets the text, passing over an unset reference. Closing the panel works the other
 * way round, since hiding waits for the shrink tween to finish.
 */
#include "game/widgets/HeroCards.h"

#include <utility>

#include "engine/math/Vector3.h"
#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/TransformTweens.h"

namespace Vostrelin::Hero {
namespace {

void Show(engine::Behaviour& card) { SceneObjectExtension::Show(card.sceneObject()); }

void Write(const engine::Ref<engine::Text>& text, std::string content) {
  if (text) text->SetText(std::move(content));
}

}  // namespace

void GetRoot::Init(int32_t level, bool isSelected, int32_t /*rare*/) {
  Show(*this);
  // Level 12 becomes "<size=57>12</size>级", so only the number takes the tag's size.
  Write(textLevel, "<size=57>" + std::to_string(level) + "</size>级");
  if (selectedIcon) selectedIcon->sceneObject()->SetActive(isSelected);
}

void UnGetRoot::Init(int32_t level) {
  Show(*this);
  Write(textLevel, std::to_string(level));
}

void UnlockRoot::Init(int32_t level) {
  Show(*this);
  Write(textLevel, "第" + std::to_string(level) + "章开放");
}

void UnlockRoot::Init(const std::string& content) {
  Show(*this);
  Write(textLevel, content);
}

void HeroInfomationPanel::OnBtnCloseClick() {
  if (!root) return;
  // The tween stops without its callback when root goes; the panel may go on its own.
  const engine::Ref<engine::SceneObject> panel = sceneObject();
  // The callback captures these two references instead of this, so it never reads a member of a
  // panel that has gone.
  const engine::Ref<engine::Transform> shrinking = root;
  runtime::tween::Scale(shrinking, 0.0f, kCloseSeconds)->OnComplete([panel, shrinking] {
    SceneObjectExtension::Hide(panel);
    // Restored only after the hide, so the full-size root does not flash up.
    if (shrinking) shrinking->SetLocalScale(engine::Vector3(1, 1, 1));
  });
}

}  // namespace Vostrelin::Hero
