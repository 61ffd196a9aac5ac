/*
 * Loads warning widgets from the pool, checks their class and attaches them to what they warn
 * about. The public getters go through CreateEnemyTip or CreateAttackTips to CreateWidget, which
 * instantiates, parents and shows the instance. They then reset the position and call Init on the
 * widget. A failure on the way gives a null result, and an instance already taken goes back
 * through GiveBack.
 */
#include "battle/ui/EnemyTipFactory.h"

#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "battle/ui/BattleUiFolders.h"
#include "engine/math/Quaternion.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "ui/UIManager.h"

namespace Vostrelin {

// Returned by reference so that CreateWidget can fill it in place; the lookup is repeated as long
// as it tests null.
engine::Ref<engine::RectTransform>& EnemyTipFactory::TipParent() {
  static engine::Ref<engine::RectTransform> parent;
  return parent;
}

void EnemyTipFactory::GiveBack(const engine::Ref<engine::SceneObject>& instance) {
  SceneObjectExtension::Hide(instance);
  BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(instance, -1, false, false);
}

// path is taken by value because the coroutine still needs it after a suspension, when a caller's
// string could be gone.
engine::tasks::Task<engine::Ref<engine::SceneObject>> EnemyTipFactory::CreateWidget(std::string path, bool bclear) {
  engine::Ref<engine::SceneObject> instance =
      co_await BrimelFrame::ABFrame::ObjectManager::Instance()->InstantiateObject(path, false, bclear);
  if (!instance) co_return instance;
  if (!TipParent()) {
    if (auto second = BrimelFrame::UI::UIManager::Instance()->SecondCanvasTs()) {
      if (auto found = second->Find("TipParent")) TipParent() = found.Cast<engine::RectTransform>();
    }
  }
  if (!TipParent()) {
    MyDebuger::LogError(kNoTipParent);
    // The instance already exists at this point, so it has to be handed back before the null
    // result.
    GiveBack(instance);
    co_return engine::Ref<engine::SceneObject>();
  }
  // Parent first, then scale and rotation, so that a pooled instance loses what its last use left
  // before it is shown.
  SceneObjectExtension::SetParent(instance, TipParent());
  instance->transform()->SetLocalScale(engine::Vector3::One());
  instance->transform()->SetLocalRotation(engine::Quaternion::Identity());
  SceneObjectExtension::Show(instance);
  co_return instance;
}

engine::tasks::Task<engine::Ref<EnemyTip>> EnemyTipFactory::CreateEnemyTip() {
  engine::Ref<engine::SceneObject> instance = co_await CreateWidget(BattleUiFolders::TemplatePath(BattleUiFolders::Current().EnemyHint, kArrowTemplate), true);
  if (!instance) co_return engine::Ref<EnemyTip>();
  engine::Ref<EnemyTip> tip = instance->GetComponent<EnemyTip>();
  if (!tip) {
    MyDebuger::LogError(kNoEnemyTip);
    GiveBack(instance);
  }
  // After a failed lookup tip is null, so this also returns the failure.
  co_return tip;
}

engine::tasks::Task<engine::Ref<EnemyAttackTip>> EnemyTipFactory::CreateAttackTips(int32_t type) {
  // Type 1 selects the one-shot template; any other value selects the lasting one.
  const std::string path =
      BattleUiFolders::TemplatePath(BattleUiFolders::Current().AttackTips, type == 1 ? kOnceTemplate : kLastedTemplate);
  engine::Ref<engine::SceneObject> instance = co_await CreateWidget(path, false);
  if (!instance) co_return engine::Ref<EnemyAttackTip>();
  engine::Ref<EnemyAttackTip> tip = instance->GetComponent<EnemyAttackTip>();
  if (!tip) GiveBack(instance);
  co_return tip;
}

engine::tasks::Task<engine::Ref<EnemyTip>> EnemyTipFactory::GetEnemyTip(engine::Ref<engine::Behaviour> target) {
  engine::Ref<EnemyTip> tip = co_await CreateEnemyTip();
  if (!tip) co_return tip;
  tip->transform()->SetLocalPosition(engine::Vector3::Zero());
  // Init hides the arrow's parts again, although CreateWidget has shown the widget; they appear
  // once it has been placed.
  tip->Init(target);
  co_return tip;
}

engine::tasks::Task<engine::Ref<AttackTipsOnce>> EnemyTipFactory::GetOnceAttackTip(
    engine::Ref<engine::Transform> holder, engine::Vector2 offset2, engine::Vector3 size3) {
  engine::Ref<EnemyAttackTip> made = co_await CreateAttackTips(1);
  if (!made) co_return engine::Ref<AttackTipsOnce>();
  engine::Ref<AttackTipsOnce> tip = made.Cast<AttackTipsOnce>();
  if (!tip) {
    MyDebuger::LogError(kNotOnce);
    // The failed cast left tip null, so the instance is reached through made.
    GiveBack(made->sceneObject());
    co_return tip;
  }
  tip->transform()->SetLocalPosition(engine::Vector3::Zero());
  SceneObjectExtension::Show(tip->sceneObject());
  tip->Init(holder, offset2, size3);
  co_return tip;
}

engine::tasks::Task<engine::Ref<AttackTipLasted>> EnemyTipFactory::GetLastedAttackTip(
    engine::Ref<engine::Transform> holder, engine::Vector2 offset2, engine::Vector3 size3) {
  engine::Ref<EnemyAttackTip> made = co_await CreateAttackTips(2);
  if (!made) co_return engine::Ref<AttackTipLasted>();
  engine::Ref<AttackTipLasted> tip = made.Cast<AttackTipLasted>();
  if (!tip) {
    GiveBack(made->sceneObject());
    co_return tip;
  }
  tip->transform()->SetLocalPosition(engine::Vector3::Zero());
  // Init runs before Show here, the reverse of GetOnceAttackTip; in both cases CreateWidget has
  // already shown the instance once.
  tip->Init(holder, offset2, size3);
  SceneObjectExtension::Show(tip->sceneObject());
  co_return tip;
}

}  // namespace Vostrelin
