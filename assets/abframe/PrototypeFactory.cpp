/*
 * Joins folder, prototype name and extension into a template path, has ObjectManager deliver an
 * instance for it, shows that instance and then applies the caller's active flag.
 */
#include "assets/abframe/PrototypeFactory.h"

#include <string>
#include <vector>

#include "assets/FolderConfigAssets.h"
#include "assets/abframe/ObjectManager.h"
#include "framework/tool/SceneObjectExtension.h"

namespace Vostrelin {

engine::tasks::Task<engine::Ref<engine::SceneObject>> PrototypeFactory::GetPrototypeObj(PrototypeType prototypeType,
                                                                                        bool active) {
  engine::Ref<engine::SceneObject> obj = co_await InstancePrototypeObj(prototypeType);
  // Comes after the Show in InstancePrototypeObj, so the caller's flag has the last word. A null
  // object is passed on as it is.
  if (obj) obj->SetActive(active);
  co_return obj;
}

engine::tasks::Task<engine::Ref<engine::SceneObject>> PrototypeFactory::InstancePrototypeObj(
    PrototypeType prototypeType) {
  std::vector<std::string> path = {FolderConfigAssets::EffectPrototypeFloder(), ToString(prototypeType),
                                   FolderConfigAssets::Settings().TemplateExtension};
  engine::Ref<engine::SceneObject> obj = co_await BrimelFrame::ABFrame::ObjectManager::Instance()->InstantiateObject(
      std::move(path));
  SceneObjectExtension::Show(obj);
  co_return obj;
}

}  // namespace Vostrelin
