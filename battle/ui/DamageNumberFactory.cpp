/*
 * Turns queued requests into running number widgets. GetDamageNumber fills a pooled record, and
 * Update takes records from the end of the list and starts one coroutine for each without waiting
 * for it, so several spawns can be loading at once. SpwanDamager owns its record until GiveBack,
 * which every path through it must reach, or the record is lost to the pool. The list, the pool
 * and the parent are function-local statics shared by all callers.
 */
#include "battle/ui/DamageNumberFactory.h"

#include <cmath>
#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "battle/ui/BattleUiFolders.h"
#include "battle/ui/EnemyDamage.h"
#include "battle/ui/PlayerDamage.h"
#include "battle/ui/PlayerRecover.h"
#include "battle/ui/PlayerStrike.h"
#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"

namespace Vostrelin {

using BrimelFrame::ABFrame::ObjectManager;

std::vector<DamageNumberFactory::InfoPtr>& DamageNumberFactory::Waiting() {
  static std::vector<InfoPtr> waiting;
  return waiting;
}

ObjectPool<DagameInfo>& DamageNumberFactory::Pool() {
  static ObjectPool<DagameInfo> pool(nullptr, nullptr);
  return pool;
}

engine::Ref<engine::RectTransform>& DamageNumberFactory::damageParent() {
  static engine::Ref<engine::RectTransform> parent;
  return parent;
}

void DamageNumberFactory::GetDamageNumber(DamageType type, float attack, const engine::Ref<engine::Transform>& tr,
                                          bool isRight) {
  InfoPtr info = Pool().Get();
  info->SetInfo(type, attack, tr, isRight);
  Waiting().push_back(std::move(info));
}

void DamageNumberFactory::Update() {
  std::vector<InfoPtr>& waiting = Waiting();
  // With 25 requests waiting, this call starts the 20 newest and leaves the 5 oldest, which are
  // then served after any newer ones.
  for (int32_t served = 0; served < _maxShowDamageCount && !waiting.empty(); ++served) {
    // The record leaves the list before its spawn starts, so no later pass can serve it again.
    InfoPtr info = std::move(waiting.back());
    waiting.pop_back();
    SpwanDamager(std::move(info)).Forget();
  }
}

bool DamageNumberFactory::Usable(const engine::Ref<engine::Transform>& target) {
  return target && target->sceneObject()->activeInHierarchy();
}

void DamageNumberFactory::GiveBack(InfoPtr dagameInfo) {
  // Clears the target so that a record resting in the pool does not hold on to a transform.
  dagameInfo->tr.Reset();
  Pool().Release(std::move(dagameInfo));
}

engine::tasks::Task<void> DamageNumberFactory::SpwanDamager(InfoPtr dagameInfo) {
  if (!Usable(dagameInfo->tr)) {
    GiveBack(std::move(dagameInfo));
    co_return;
  }
  // The parent is searched for only while the stored reference is empty, then reused by later
  // spawns.
  if (!damageParent()) {
    if (auto found = engine::SceneObject::Find(kDamageParentPath)) {
      damageParent() = found->transform().Cast<engine::RectTransform>();
    }
    if (!damageParent()) {
      MyDebuger::LogError(kNoDamageParent);
      GiveBack(std::move(dagameInfo));
      co_return;
    }
  }
  engine::Ref<BaseDamage> widget = co_await CreateDamage(dagameInfo->type);
  if (widget) {
    if (!Usable(dagameInfo->tr)) {
      // The target died while the template loaded.
      ObjectManager::Instance()->ReleaseObject(widget->sceneObject(), -1, false, false);
    } else {
      // Showing comes before Init: the first activation runs Awake, which finds the text, canvas
      // and cameras that Init uses.
      SceneObjectExtension::Show(widget->sceneObject());
      // floor runs before fabs, so fractions round differently by sign: 12.5 shows as 12, but
      // -12.5 becomes -13 and shows as 13.
      widget->Init(std::fabs(std::floor(dagameInfo->attack)), dagameInfo->isRight, dagameInfo->tr);
    }
  }
  GiveBack(std::move(dagameInfo));
}

engine::tasks::Task<engine::Ref<BaseDamage>> DamageNumberFactory::CreateDamage(DamageType type) {
  engine::Ref<engine::SceneObject> instance = co_await GetDamageGoByType(type);
  if (!instance) co_return engine::Ref<BaseDamage>();
  engine::Ref<BaseDamage> widget = WidgetOf(type, instance);
  // A template without the widget would otherwise keep its instance out of the pool for good.
  if (!widget) ObjectManager::Instance()->ReleaseObject(instance, -1, false, false);
  co_return widget;
}

// BloodDamage and PosionDamage have templates of their own but fall to the default, so those
// templates must carry a PlayerDamage component. A type without a template does not get this far,
// because GetDamageGoByType returns no instance for it.
engine::Ref<BaseDamage> DamageNumberFactory::WidgetOf(DamageType type, const engine::Ref<engine::SceneObject>& instance) {
  switch (type) {
    case DamageType::PlayerStrike:
      return instance->GetComponent<PlayerStrike>();
    case DamageType::EnemyDamage:
      return instance->GetComponent<EnemyDamage>();
    case DamageType::PlayerRecover:
      return instance->GetComponent<PlayerRecover>();
    default:
      return instance->GetComponent<PlayerDamage>();
  }
}

engine::tasks::Task<engine::Ref<engine::SceneObject>> DamageNumberFactory::GetDamageGoByType(DamageType type) {
  const std::optional<std::string> name = DamageTemplateName(type);
  if (!name) {
    MyDebuger::LogError(kNoTemplate + DamageTypeName(type));
    co_return engine::Ref<engine::SceneObject>();
  }
  const std::string path = BattleUiFolders::TemplatePath(BattleUiFolders::Current().DamageNumbers, *name);
  engine::Ref<engine::SceneObject> instance = co_await ObjectManager::Instance()->InstantiateObject(path, false, false);
  if (instance) SceneObjectExtension::SetParent(instance, damageParent());
  co_return instance;
}

}  // namespace Vostrelin
