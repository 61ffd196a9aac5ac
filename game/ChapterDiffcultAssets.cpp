/*
 * Registers the difficulty records for loading and answers look-ups by chapter id. The first
 * look-up starts one shared index build; it and later ones await that build before they read the
 * map.
 */
#include "game/ChapterDiffcultAssets.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"
#include "game/CachedSettingsLoad.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<ChapterDiffcultParam> paramType("Vostrelin.ChapterDiffcultParam", [](auto& r) {
  r.Field("ChapterName", &ChapterDiffcultParam::ChapterName)
      .Field("ChapterId", &ChapterDiffcultParam::ChapterId)
      .Field("AtkMutiple", &ChapterDiffcultParam::AtkMutiple)
      .Field("HpMutiple", &ChapterDiffcultParam::HpMutiple);
});
const engine::RecordRegistration<ChapterDiffcultAssets> assetType(ChapterDiffcultAssets::kTypeName, [](auto& r) {
  r.Field("m_ChapterDiffcultConfig", &ChapterDiffcultAssets::m_ChapterDiffcultConfig);
});

}  // namespace

engine::tasks::Task<void> ChapterDiffcultAssets::BuildIndex() {
  engine::Ref<ChapterDiffcultAssets> asset = co_await LoadCachedSettings(&cached, kPath);
  if (!asset) co_return;
  // A repeated ChapterId keeps the last entry.
  for (const ChapterDiffcultParam& entry : asset->m_ChapterDiffcultConfig) m_levelDiffcultParamDic->set(entry.ChapterId, entry);
}

engine::tasks::Task<ChapterDiffcultParam> ChapterDiffcultAssets::GetDiffcultParamByChapterId(int64_t chapterId) {
  // The map must exist before BuildIndex writes to it. A second caller then skips this block and
  // waits on the same task. Since the block runs once, a missing asset leaves the index empty for
  // later calls too.
  if (!m_levelDiffcultParamDic) {
    m_levelDiffcultParamDic.emplace();
    indexBuild = BuildIndex();
  }
  engine::tasks::Task<void> build = *indexBuild;
  co_await build;
  if (const ChapterDiffcultParam* param = m_levelDiffcultParamDic->tryGet(chapterId)) co_return *param;
  MyDebuger::LogWarning("GetDiffcultParamByLevelId not found ChapterID " + std::to_string(chapterId));
  co_return ChapterDiffcultParam{};
}

}  // namespace Vostrelin
