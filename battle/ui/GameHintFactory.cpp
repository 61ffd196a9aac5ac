/*
 * Hands out floating hints under a shared time limit. GetGameHint finds the parent and starts
 * CreateHint without waiting for it; CreateHint applies the limit, loads the template and starts
 * the hint on its target. RecycleDamage is the way back to the pool. m_timer and the parent are
 * static, so all requests share them.
 */
#include "battle/ui/GameHintFactory.h"

#include <string>

#include "assets/abframe/ObjectManager.h"
#include "battle/ui/BattleUiFolders.h"
#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "ui/UIManager.h"

namespace Vostrelin {

using BrimelFrame::ABFrame::ObjectManager;

float GameHintFactory::m_timer = 0;

engine::Ref<engine::RectTransform>& GameHintFactory::hintParent() {
  static engine::Ref<engine::RectTransform> parent;
  return parent;
}

void GameHintFactory::GetGameHint(HintType type, const engine::Ref<engine::Transform>& tr) {
  if (!hintParent()) {
    if (auto second = BrimelFrame::UI::UIManager::Instance()->SecondCanvasTs()) {
      if (auto found = second->Find("DamageParent")) hintParent() = found.Cast<engine::RectTransform>();
    }
  }
  CreateHint(type, tr).Forget();
}

engine::tasks::Task<void> GameHintFactory::CreateHint(HintType type, engine::Ref<engine::Transform> tr) {
  const float now = engine::Time::realtimeSinceStartup();
  // A dropped request leaves m_timer alone, so repeated calls don't prolong the wait: after a hint
  // at 10.0 s, one at 10.5 s is dropped and one at 10.8 s passes.
  if (now - m_timer < kThrottleSeconds) co_return;
  m_timer = now;
  // Only Invincible has a template; another type is refused before any load.
  if (type != HintType::Invincible) {
    MyDebuger::Log(kUnknownType);
    co_return;
  }
  // Tested after the timer is set, so a request that fails here uses up the window as well.
  if (!hintParent()) {
    MyDebuger::LogError(kNoHintParent);
    co_return;
  }
  const std::string path = BattleUiFolders::TemplatePath(BattleUiFolders::Current().GameHints, "Invincible");
  engine::Ref<engine::SceneObject> instance = co_await ObjectManager::Instance()->InstantiateObject(path, false, false);
  if (!instance) co_return;
  SceneObjectExtension::SetParent(instance, hintParent());
  engine::Ref<HintInvincible> hint = instance->GetComponent<HintInvincible>();
  // The target is tested after the load, because it can vanish while the coroutine is suspended.
  if (!hint || !tr || !tr->sceneObject()->activeInHierarchy()) {
    ObjectManager::Instance()->ReleaseObject(instance, -1, false, false);
    co_return;
  }
  // The hint is created and shown before Init gives it the target.
  hint->OnCreate();
  SceneObjectExtension::Show(instance);
  hint->Init(tr);
}

void GameHintFactory::RecycleDamage(const engine::Ref<HintBase>& obj) {
  if (!obj) return;
  ObjectManager::Instance()->ReleaseObject(obj->sceneObject(), -1, false, false);
}

}  // namespace Vostrelin
