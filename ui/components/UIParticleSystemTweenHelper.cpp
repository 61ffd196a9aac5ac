/*
 * Copies one animated alpha into the materials of many particle renderers. Start collects the
 * renderers with their materials' first alphas, and Update writes only when the value has moved
 * since lastAlpha. The materials are shared, so anything else drawn with them fades too.
 */
#include "ui/components/UIParticleSystemTweenHelper.h"

#include <map>
#include <string>

#include "engine/math/Mathf.h"

namespace {

const std::string kWater = "_Color_Water";
const std::string kTint = "_TintColor";
const std::string kColor = "_Color";

float AlphaOf(const std::map<std::string, engine::Color>& colors, const std::string& name, float otherwise) {
  auto found = colors.find(name);
  return found == colors.end() ? otherwise : found->second.a;
}

// Sets the alpha of a colour the material has; false when it has none of that name.
bool SetAlpha(std::map<std::string, engine::Color>& colors, const std::string& name, float alpha) {
  // Uses find rather than operator[], which would add a colour the material does not have.
  auto found = colors.find(name);
  if (found == colors.end()) return false;
  found->second.a = alpha;
  return true;
}

}  // namespace

void UIParticleSystemTweenHelper::Start() {
  ParticleSystemAlpha record;
  record.mPsr = GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
  for (const auto& renderer : record.mPsr) {
    const engine::Material* material = renderer->sharedMaterial.Get();
    // The inner lookup supplies the fallback: "_TintColor" if present, else "_Color", else 1. A
    // missing material also records 1, so both alpha lists stay index-aligned with mPsr.
    const float main = material ? AlphaOf(material->Colors(), kTint, AlphaOf(material->Colors(), kColor, 1)) : 1;
    record.mAlphas1.push_back(main);
    record.mAlphas2.push_back(material ? AlphaOf(material->Colors(), kWater, 1) : 1);
  }
  _parcolorList.clear();
  _parcolorList.push_back(std::move(record));
}

void UIParticleSystemTweenHelper::Update() {
  // An alpha of 0 is not written, so the materials keep their last value. lastAlpha starts at -1,
  // so the first positive alpha always counts as a change.
  if (!(alpha > 0) || _parcolorList.empty() || engine::Mathf::Approximately(alpha, lastAlpha)) return;
  for (const ParticleSystemAlpha& record : _parcolorList) {
    for (const auto& renderer : record.mPsr) {
      if (!renderer) continue;
      engine::Material* material = renderer->sharedMaterial.Get();
      if (!material) continue;
      auto& colors = material->Colors();
      SetAlpha(colors, kWater, alpha);
      // "_Color" is touched only when "_TintColor" is missing; a material with both keeps its
      // "_Color" alpha.
      if (!SetAlpha(colors, kTint, alpha)) SetAlpha(colors, kColor, alpha);
    }
  }
  lastAlpha = alpha;
}
