/*
 * Initialises the models before publishing the manager, so their Init still sees the previous
 * Instance.
 */
#include "framework/ModelMgr.h"

namespace Vostrelin {

void ModelMgr::Awake() {
  BaseMgr::Awake();
  for (const auto& model : modelList)
    if (model) model->Init();
  s_instance = engine::Ref<ModelMgr>(this);
}

}  // namespace Vostrelin
