/*
 * Loads one CSV text asset through the resource manager, parses it and answers cell look-ups from
 * the parsed rows. Create starts Init without waiting for it, so a caller can hold the table
 * before its rows are in, and look-ups made then give their defaults. Init stores the text first
 * because ReadCSVByThread parses from that field.
 */
#include "ui/localization/LocalizationData.h"

#include <exception>

#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/tool/CSVReader.h"
#include "support/lang/ExceptionText.h"
#include "ui/localization/LocalizationTable.h"

namespace Localization {

std::shared_ptr<LocalizationData> LocalizationData::Create(engine::SystemLanguage language) {
  std::shared_ptr<LocalizationData> data(new LocalizationData(language));
  // The task receives its own shared pointer, so the table lives until the load ends even if the
  // caller drops it.
  Init(data).Forget();
  return data;
}

engine::tasks::Task<void> LocalizationData::Init(std::shared_ptr<LocalizationData> self) {
  engine::Ref<engine::TextAsset> asset;
  const std::string path = std::string(kAssetFolder) + kTablePath;
  try {
    asset = co_await BrimelFrame::ABFrame::ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
  } catch (...) {
    // A failed load leaves the table empty like a missing file; the look-ups give their defaults.
    engine::Log::Error(support::lang::ExceptionText(std::current_exception(), "the language table did not load"));
  }
  if (asset) {
    self->textAssetstr = asset->Text();
    self->ReadCSVByThread();
  }
  self->MInitOver = true;
}

void LocalizationData::ReadCSVByThread() { csv = CSVReader::Read(textAssetstr); }

std::string LocalizationData::GetValueByKey(const std::string& key, const std::string& defaultString,
                                            const std::string& columnName) const {
  return TableCell(csv ? &*csv : nullptr, key, defaultString, columnName);
}

}  // namespace Localization
