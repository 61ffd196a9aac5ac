/*
 * Decides whether a forced update is due and builds its panel. Due is a pure test; Open does not
 * repeat it, so the caller asks first and then owns the returned panel.
 */
#include "startup/ForcedUpdateCheck.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/ui/Canvas.h"
#include "framework/MyDebuger.h"

namespace vostre::app {

using BrimelFrame::ABFrame::CDNABUpdateInfo;
using BrimelFrame::ABFrame::MainAppUpdatePanel;

bool ForcedUpdateCheck::Due(const CDNABUpdateInfo& info, int32_t installedBundleCode) {
  // The comparison is strict: with update code 12, an installed 11 is due and an installed 12 is
  // not.
  return info.ForceUpdate && installedBundleCode < info.UpdateBundleCode;
}

std::unique_ptr<MainAppUpdatePanel> ForcedUpdateCheck::Open(const CDNABUpdateInfo& info) {
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(kPanelResource);
  if (!original) {
    MyDebuger::LogError(std::string("the built-in ") + kPanelResource + " is missing: the forced update cannot be offered");
    return nullptr;
  }
  const auto canvas = engine::FindObjectOfType<engine::Canvas>();
  // Without a canvas the parent is an empty reference and the panel is still made.
  const auto object = engine::Instantiate(original, canvas ? canvas->transform() : engine::Ref<engine::Transform>{});
  if (!object) return nullptr;
  object->transform()->SetLocalPosition(engine::Vector3::Zero());
  object->transform()->SetLocalScale(engine::Vector3::One());
  auto panel = std::make_unique<MainAppUpdatePanel>(object);
  panel->OnEnter(info);
  return panel;
}

}  // namespace vostre::app
