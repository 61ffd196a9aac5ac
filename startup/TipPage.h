#pragma once
// The modal tip page of start-up: one notice at a time, in Chinese when the current language's
// name says so, English otherwise. Each Show replaces every listener of the previous notice, so a
// notice shown every frame keeps exactly one per button. The fields are set in the scene.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "startup/TipType.h"

namespace BrimelFrame::Startup {

class TipPage : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Text> m_tipTxt;
  engine::Ref<engine::Text> m_contentTxt;
  engine::Ref<engine::Button> m_ConfirmBtn;
  engine::Ref<engine::Text> m_ConfirmTxt;
  engine::Ref<engine::Button> m_CancelBtn;
  engine::Ref<engine::Text> m_CancelTxt;
  engine::Ref<engine::Button> m_OffLineConfirm_Btn;
  engine::Ref<engine::Text> m_OfflineBtnTxt;
  engine::Ref<engine::Button> m_NewVersionConfirm_Btn;
  engine::Ref<engine::Text> m_NewVersionTxt;

  // The notice last shown; Hide keeps it.
  TipType mTipType() const { return mTipType_; }

  // info fills the "{0}" of the download-failure notice (none: empty).
  void Show(TipType tipType, Callback confirmac, Callback cancelac, std::optional<std::string> info = std::nullopt);
  void Hide();

 private:
  TipType mTipType_ = TipType::ResourceUpdate;
};

}  // namespace BrimelFrame::Startup
