/*
 * Turns a kind into a template path, waits for the pool to supply the object and hands back its
 * reward widget. The static canvas is shared by all calls and filled during creation, which is why
 * GetRewardItem reads it only after its await. Callers must test the result, since failures arrive
 * as a null reference.
 */
#include "game/widgets/RewardItemFactory.h"

#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ContentFolders.h"

namespace Vostrelin {

using BrimelFrame::ABFrame::ObjectManager;
using engine::Ref;

std::string RewardItemFactory::prototypePath() { return ContentFolders::Current().UITemplateFolder + "RewardItem/"; }

std::string RewardItemFactory::TemplatePath(RewardItemType type) {
  const std::string_view name = RewardItemTemplateName(type);
  if (name.empty()) return {};
  // For Coin this is the template folder, then "RewardItem/CoinItem", then the extension.
  return prototypePath() + std::string(name) + ContentFolders::Current().TemplateExtension;
}

engine::tasks::Task<Ref<RewardItem>> RewardItemFactory::CreateRewardItem(RewardItemType type) {
  const std::string path = TemplatePath(type);
  if (path.empty()) co_return Ref<RewardItem>();
  const Ref<engine::SceneObject> object = co_await ObjectManager::Instance()->InstantiateObject(path, false, true);
  if (!object) co_return Ref<RewardItem>();
  // Asking for the base class finds whichever kind the template carries; its rewardType is not
  // compared with type.
  Ref<RewardItem> item = object->GetComponent<RewardItem>();
  if (!item) {
    engine::Log::Error("RewardItemFactory: the template " + path + " has no reward widget", object.Raw());
    ObjectManager::Instance()->ReleaseObject(object, -1, false, true);
    co_return Ref<RewardItem>();
  }
  // Runs even when the caller gave a parent. If no "Canvas" is found the reference stays null and
  // the next creation searches again.
  if (!canvas) {
    const Ref<engine::SceneObject> found = engine::SceneObject::Find("Canvas");
    canvas = found ? found->transform().Cast<engine::RectTransform>() : Ref<engine::RectTransform>();
  }
  item->transform()->SetLocalScale(engine::Vector3::One());
  co_return item;
}

engine::tasks::Task<Ref<RewardItem>> RewardItemFactory::GetRewardItem(RewardItemType type, Ref<engine::Transform> parent) {
  Ref<RewardItem> item = co_await CreateRewardItem(type);
  if (!item) co_return item;
  const Ref<engine::Transform> holder = parent ? parent : Ref<engine::Transform>(canvas);
  item->transform()->SetParent(holder, true);
  // Keeping the world placement can change the local scale to offset the parent's, so the scale is
  // reset after SetParent, not before.
  item->transform()->SetLocalScale(engine::Vector3::One());
  co_return item;
}

void RewardItemFactory::RecycleItem(const Ref<RewardItem>& item, RewardItemType) {
  if (!item) return;
  ObjectManager::Instance()->ReleaseObject(item->sceneObject(), -1, false, true);
}

}  // namespace Vostrelin
