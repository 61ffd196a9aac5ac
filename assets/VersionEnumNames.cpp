/*
 * Turns the package type and the asset load mode into text for logs and the loading screen. Both
 * ToString overloads are handed to the text registry during static initialisation, so no other
 * code has to call for it.
 */
#include <string>

#include "assets/AssetLoadModel.h"
#include "assets/PackageType.h"
#include "support/lang/TextRegistry.h"

namespace BrimelFrame {

std::string ToString(PackageType type) {
  switch (type) {
    case PackageType::Business: return "Business";
    case PackageType::TestIn: return "TestIn";
    case PackageType::Produce: return "Produce";
  }
  // With no default case, a number outside the named values drops out of the switch and is written
  // as its digits.
  return std::to_string(static_cast<int32_t>(type));
}

namespace ABFrame {

std::string ToString(AssetLoadModel model) {
  switch (model) {
    case AssetLoadModel::EditorSumalter: return "EditorSumalter";
    case AssetLoadModel::Singleton: return "Singleton";
    case AssetLoadModel::HotSingletonFix: return "HotSingletonFix";
    case AssetLoadModel::AllCDN: return "AllCDN";
  }
  return std::to_string(static_cast<int32_t>(model));
}

}  // namespace ABFrame

namespace {

// Log texts and the loading screen write these enums through ToText and Format.
const bool registered = [] {
  support::lang::RegisterToText<PackageType>([](PackageType type) { return ToString(type); });
  // Argument-dependent look-up finds the overload in ABFrame from here.
  support::lang::RegisterToText<ABFrame::AssetLoadModel>([](ABFrame::AssetLoadModel model) { return ToString(model); });
  return true;
}();

}  // namespace
}  // namespace BrimelFrame
