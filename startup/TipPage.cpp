/*
 * Fills the start-up notice and wires its buttons. Show first clears the state left by the last
 * notice, then takes the title and content from TextsOf, and last turns on the buttons that the
 * notice uses. The helpers skip a null text or button.
 */
#include "startup/TipPage.h"

#include <string_view>

#include "engine/app/SystemLanguage.h"
#include "startup/AppQuit.h"
#include "startup/TipTexts.h"
#include "ui/localization/LocalizationManager.h"

namespace BrimelFrame::Startup {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}

// Adds to the listeners already there, so it relies on HideButton having run first. An empty
// callback still shows the button, with no listener.
void ShowButton(const engine::Ref<engine::Button>& button, const TipPage::Callback& callback) {
  if (!button) return;
  button->sceneObject()->SetActive(true);
  if (callback) button->onClick.AddListener(callback);
}

void HideButton(const engine::Ref<engine::Button>& button) {
  if (!button) return;
  button->sceneObject()->SetActive(false);
  button->onClick.RemoveAllListeners();
}

// Replaces the first "{0}" only; without info the slot is cut out, and a format without a slot
// comes back unchanged.
std::string WithInfo(std::string_view format, const std::optional<std::string>& info) {
  std::string out(format);
  static constexpr std::string_view kSlot = "{0}";
  if (const size_t at = out.find(kSlot); at != std::string::npos) out.replace(at, kSlot.size(), info.value_or(""));
  return out;
}

}  // namespace

void TipPage::Show(TipType tipType, Callback confirmac, Callback cancelac, std::optional<std::string> info) {
  mTipType_ = tipType;
  sceneObject()->SetActive(true);
  for (const auto* button : {&m_ConfirmBtn, &m_CancelBtn, &m_OffLineConfirm_Btn, &m_NewVersionConfirm_Btn})
    HideButton(*button);

  // A substring match, so every language name that contains "Chinese" shares the same texts.
  const bool chinese =
      engine::SystemLanguageName(::Localization::LocalizationManager::curLanguage()).find("Chinese") != std::string::npos;
  SetText(m_ConfirmTxt, kConfirmLabel.In(chinese));
  SetText(m_CancelTxt, kCancelLabel.In(chinese));

  const std::optional<TipTexts> texts = TextsOf(tipType);
  if (!texts) return;
  SetText(m_tipTxt, texts->title.In(chinese));
  if (texts->content) SetText(m_contentTxt, WithInfo(texts->content->In(chinese), info));

  switch (tipType) {
    case TipType::ResourceUpdate:
    case TipType::ReTryDownLoad:
    case TipType::UnPackFail:
      ShowButton(m_ConfirmBtn, confirmac);
      ShowButton(m_CancelBtn, cancelac);
      break;
    case TipType::Offline:
      SetText(m_OfflineBtnTxt, kOfflineButtonLabel.In(chinese));
      // Neither callback is used here: the one button quits the app.
      ShowButton(m_OffLineConfirm_Btn, [] { QuitApp(); });
      break;
    case TipType::DownLoadFail:
      SetText(m_OfflineBtnTxt, kListFailButtonLabel.In(chinese));
      // Shares the offline button, but runs confirmac instead of quitting.
      ShowButton(m_OffLineConfirm_Btn, confirmac);
      break;
    case TipType::NewVersion:
      break;
  }
}

void TipPage::Hide() { sceneObject()->SetActive(false); }

}  // namespace BrimelFrame::Startup
