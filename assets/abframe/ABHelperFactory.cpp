#include "assets/abframe/ABHelperFactory.h"

#include "assets/abframe/ABEditorHelper.h"
#include "assets/abframe/ABSingletonHelper.h"

namespace BrimelFrame::ABFrame {

std::unique_ptr<BaseABHelper> MakeABHelper(AssetLoadModel model) {
  switch (model) {
    case AssetLoadModel::EditorSumalter:
      return std::make_unique<ABEditorHelper>();
    case AssetLoadModel::Singleton:
      return std::make_unique<ABSingletonHelper>();
    case AssetLoadModel::HotSingletonFix:
    case AssetLoadModel::AllCDN:
      break;
  }
  return nullptr;
}

}  // namespace BrimelFrame::ABFrame
