/*
 * Finishes a diamond reward: after the base completion it sends the count, then the kind, and
 * recycles the item last, once its data has been used.
 */
#include <utility>

#include "framework/MsgType.h"
#include "game/widgets/RewardItemKinds.h"
#include "support/lang/Box.h"

namespace Vostrelin {

void DiamondItem::OnComplete() {
  RewardItem::OnComplete();
  support::lang::BoxList data;
  data.push_back(support::lang::Box(_rewardCount));
  data.push_back(support::lang::Box(RewardItemType::Diamond));
  SendMsg(BrimelFrame::MsgType::OnGetAnimEnd, support::lang::Box(std::move(data)));
  Recycle();
}

}  // namespace Vostrelin
