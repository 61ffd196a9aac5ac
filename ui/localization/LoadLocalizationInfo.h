#pragma once
// Fetches the remote language table: asks the event service (the address LanguageTableAddress
// gives) where the table lies, then downloads it and hands it to the manager. At most ten attempts,
// two seconds of game time apart; a reply that names no usable address ends the fetch without
// retrying. The first attempt also makes the persistent language-font object from its template.
// Addresses are logged without their query, so no code or token in one reaches the log.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace Localization {

class LoadLocalizationInfo {
 public:
  static constexpr int32_t kMaxAttempts = 10;
  static constexpr float kRetrySeconds = 2;
  // No table reply is allowed to hold the fetch longer than this.
  static constexpr int32_t kTimeoutSeconds = 30;
  static constexpr const char* kTimerLabel = "LoadACLocalizationData";
  static constexpr const char* kFontsTemplate = "LocalizationFonts";

  // Fire-and-forget; nothing happens once the table is loaded. The fetch keeps its state alive
  // when this object goes first.
  void LoadACLocalizationData();
  // Also the fetch's running task, for callers that want to await it.
  engine::tasks::Task<void> LoadACLocalizationDataAsync();

  int32_t acReloadCount() const { return state_->acReloadCount; }
  bool loaded() const { return state_->_loaded; }

  // The address from the address service's reply: from its first "https" (every "http" made
  // "https" first when it holds none) up to its last double quote. Empty when there is no such
  // stretch or it is no usable address.
  static std::string CutAddress(std::string reply);

 private:
  struct State {
    int32_t acReloadCount = 0;
    bool _loaded = false;
    bool fontsMade = false;
  };
  static engine::tasks::Task<void> Fetch(std::shared_ptr<State> state);
  static engine::tasks::Task<void> MakeFonts();

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Localization
