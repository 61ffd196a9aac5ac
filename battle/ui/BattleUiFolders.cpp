/*
 * Keeps one settings object for the whole program, holding the header's defaults until Set
 * replaces it as a whole; paths are joined as plain text, with no separator added.
 */
#include "battle/ui/BattleUiFolders.h"

#include <utility>

#include "game/ContentFolders.h"

namespace Vostrelin {
namespace {

BattleUiFolderSettings& Stored() {
  static BattleUiFolderSettings settings;
  return settings;
}

}  // namespace

const BattleUiFolderSettings& BattleUiFolders::Current() { return Stored(); }

void BattleUiFolders::Set(BattleUiFolderSettings settings) { Stored() = std::move(settings); }

std::string BattleUiFolders::TemplatePath(const std::string& folder, const std::string& name) {
  return folder + name + ContentFolders::Current().TemplateExtension;
}

}  // namespace Vostrelin
