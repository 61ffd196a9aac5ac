/*
 * Maps plain class names to factories in one process-wide table, which Register fills and Create
 * reads.
 */
#include "ui/ViewClassRegistry.h"

#include <map>
#include <utility>

#include "support/lang/Exceptions.h"

namespace BrimelFrame::UI {
namespace {

std::map<std::string, ViewClassRegistry::Factory, std::less<>>& Classes() {
  // Built on first use, so static initialisers in other source files find a ready map whatever
  // order they run in.
  static std::map<std::string, ViewClassRegistry::Factory, std::less<>> classes;
  return classes;
}

}  // namespace

void ViewClassRegistry::Register(std::string plainName, Factory factory) {
  // Tested first because emplace would silently keep the old factory for a name already present.
  if (Classes().contains(plainName)) {
    throw support::lang::DuplicateKeyError("a host view class is already registered as " + plainName);
  }
  Classes().emplace(std::move(plainName), std::move(factory));
}

bool ViewClassRegistry::Has(std::string_view plainName) { return Classes().find(plainName) != Classes().end(); }

std::shared_ptr<BaseHotView> ViewClassRegistry::Create(std::string_view plainName) {
  const auto found = Classes().find(plainName);
  if (found == Classes().end()) {
    throw support::lang::KeyNotFoundError("the host has no view class named " + std::string(plainName));
  }
  return found->second();
}

}  // namespace BrimelFrame::UI
