/*
 * Keeps one shared folder record that Set overwrites in place, so references taken from Current
 * see the new values.
 */
#include "game/ContentFolders.h"

#include <utility>

namespace Vostrelin {

namespace {

BrimelFrame::ABFrame::ContentFolderSettings& Installed() {
  // Built on the first call; holds the default values until Set.
  static BrimelFrame::ABFrame::ContentFolderSettings settings;
  return settings;
}

}  // namespace

const BrimelFrame::ABFrame::ContentFolderSettings& ContentFolders::Current() { return Installed(); }

void ContentFolders::Set(BrimelFrame::ABFrame::ContentFolderSettings settings) { Installed() = std::move(settings); }

}  // namespace Vostrelin
