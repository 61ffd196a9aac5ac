/*
 * Turns a load-mode value into a newly made helper that the caller owns; ABManager uses it as its
 * default factory.
 */
#include "assets/abframe/ABHelperFactory.h"

#include "assets/abframe/ABCDNHelper.h"
#include "assets/abframe/ABEditorHelper.h"
#include "assets/abframe/ABHotFixHelper.h"
#include "assets/abframe/ABSingletonHelper.h"

namespace BrimelFrame::ABFrame {

std::unique_ptr<BaseABHelper> MakeABHelper(AssetLoadModel model) {
  switch (model) {
    case AssetLoadModel::EditorSumalter:
      return std::make_unique<ABEditorHelper>();
    case AssetLoadModel::Singleton:
      return std::make_unique<ABSingletonHelper>();
    case AssetLoadModel::HotSingletonFix:
      return std::make_unique<ABHotFixHelper>();
    case AssetLoadModel::AllCDN:
      return std::make_unique<ABCDNHelper>();
  }
  // Reached by a number outside the enumerators, such as 7; ABManager then logs an error and
  // carries on with its earlier helper, if any.
  return nullptr;
}

}  // namespace BrimelFrame::ABFrame
