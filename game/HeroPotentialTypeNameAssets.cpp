/*
 * Indexes the potential type names of a settings asset by TypeID and answers lookups without
 * waiting. The first lookup creates an empty index and starts FillIndex, which loads the asset and
 * copies its entries in; later lookups read the same index.
 */
#include "game/HeroPotentialTypeNameAssets.h"

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"

namespace Vostrelin {

struct HeroPotentialTypeNameFields {
  static void Describe(engine::RecordBuilder<HeroPotentialTypeNameAssets>& r) {
    r.Field("heroPotentialTypeNames", &HeroPotentialTypeNameAssets::heroPotentialTypeNames);
  }
};

namespace {

const engine::RecordRegistration<HeroPotentialTypeName> entryType("Vostrelin.HeroPotentialTypeName", [](auto& r) {
  r.Field("TypeID", &HeroPotentialTypeName::TypeID)
      .Field("CnName", &HeroPotentialTypeName::CnName)
      .Field("NameKey", &HeroPotentialTypeName::NameKey)
      .Field("ShowType", &HeroPotentialTypeName::ShowType);
});
const engine::RecordRegistration<HeroPotentialTypeNameAssets> assetType(
    HeroPotentialTypeNameAssets::kTypeName, [](auto& r) { HeroPotentialTypeNameFields::Describe(r); });

}  // namespace

engine::tasks::Task<void> HeroPotentialTypeNameAssets::FillIndex() {
  engine::Ref<HeroPotentialTypeNameAssets> asset =
      co_await BrimelFrame::ABFrame::ResourceManager::Instance()->LoadResource<HeroPotentialTypeNameAssets>(kPath);
  // A missing asset leaves the index empty but existing, so later lookups do not start another
  // load.
  if (!asset) co_return;
  for (const HeroPotentialTypeName& entry : asset->heroPotentialTypeNames) m_heroPotentialTypeNameDic->set(entry.TypeID, entry);
}

const HeroPotentialTypeNameAssets::Index& HeroPotentialTypeNameAssets::mHeroPotentialTypeNameDic() {
  if (!m_heroPotentialTypeNameDic) {
    // Created before FillIndex starts, because FillIndex writes through it without a check.
    m_heroPotentialTypeNameDic.emplace();
    // Not awaited, so an id is found only once the load has put its entry into the index.
    FillIndex().Forget();
  }
  return *m_heroPotentialTypeNameDic;
}

HeroPotentialTypeName HeroPotentialTypeNameAssets::GetPotentialTypeNameInfo(int32_t typeId) {
  if (const HeroPotentialTypeName* entry = mHeroPotentialTypeNameDic().tryGet(typeId)) return *entry;
  MyDebuger::LogError("HeroPotentialTypeNameAssets not set type " + std::to_string(typeId));
  // An id without an entry yields a default record, so callers get a value and have no null to
  // test for.
  return {};
}

}  // namespace Vostrelin
