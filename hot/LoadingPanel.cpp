/*
 * Starts a clock and the view tour at the hand-off, then works out the progress anew from both at
 * each query.
 */
#include "hot/LoadingPanel.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/MyDebuger.h"
#include "hot/ViewTour.h"

namespace HotFix_Vostre::UI_Hot {
namespace {

// Writes two hex digits a byte, high half first, so SHA-256's 32 bytes give 64 characters; a
// failed digest gives "?".
std::string Sha256Hex(const std::vector<uint8_t>& bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return "?";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

}  // namespace

void LoadingPanel::InitLoadingPanel(runtime::hotrt::HotBytes database) {
  // A null database is only logged: the clock and the tour start all the same.
  if (!database) {
    MyDebuger::LogError("HotFix_Vostre LoadingPanel InitLoadingPanel without a configuration database");
  } else {
    MyDebuger::Log("HotFix_Vostre LoadingPanel InitLoadingPanel bytes " + std::to_string(database->size()) + " sha256 " +
                   Sha256Hex(*database));
  }
  started_ = true;
  startedAt_ = engine::Time::realtimeSinceStartup();
  tour_ = TourSampleView();
  tour_.Forget();
}

float LoadingPanel::GetConfigLoaderProgress() const {
  if (!started_) return 0;
  // With a one-second span, 0.4 s after the start gives 0.4; 3 s gives 1, which is held at 0.99
  // until the tour completes.
  const float progress = std::clamp((engine::Time::realtimeSinceStartup() - startedAt_) / kLoadSeconds, 0.0f, 1.0f);
  return tour_.IsCompleted() ? progress : std::min(progress, kTourUnfinished);
}

}  // namespace HotFix_Vostre::UI_Hot
