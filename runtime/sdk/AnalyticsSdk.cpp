/*
 * Records each analytics call in one process-wide list shared by all components. The public
 * methods pack their arguments into texts and a number, and Record adds the component's own
 * started flag.
 */
#include "runtime/sdk/AnalyticsSdk.h"

#include <utility>

namespace runtime::sdk {
namespace {

std::vector<RecordedAnalyticsCall>& Recorded() {
  static std::vector<RecordedAnalyticsCall> calls;
  return calls;
}

}  // namespace

void AnalyticsSdk::Awake() { Record(AnalyticsCall::Add); }

void AnalyticsSdk::StartSdk(const std::string& appId, const std::string& serverUrl, const std::string& mode,
                            const std::string& timeZone) {
  Record(AnalyticsCall::Start, {appId, serverUrl, mode, timeZone});
  // Set after recording, so the first Start is itself recorded with started false and later calls
  // with true.
  started_ = true;
}

void AnalyticsSdk::EnableAutoTrack(int32_t mask) { Record(AnalyticsCall::EnableAutoTrack, {}, mask); }
void AnalyticsSdk::EnableLog(bool enable) { Record(AnalyticsCall::EnableLog, {}, enable ? 1 : 0); }

void AnalyticsSdk::Track(const std::string& eventName, const std::optional<std::string>& properties) {
  std::vector<std::string> texts{eventName};
  // Without properties the record holds one text, with them two, so a test can tell the cases
  // apart by the count.
  if (properties) texts.push_back(*properties);
  Record(AnalyticsCall::Track, std::move(texts));
}

void AnalyticsSdk::Flush() { Record(AnalyticsCall::Flush); }

const std::vector<RecordedAnalyticsCall>& AnalyticsSdk::Calls() { return Recorded(); }
// Clears only the records; a component that was started stays started.
void AnalyticsSdk::ResetCalls() { Recorded().clear(); }

void AnalyticsSdk::Record(AnalyticsCall call, std::vector<std::string> texts, int64_t number) {
  Recorded().push_back({call, std::move(texts), number, started_});
}

}  // namespace runtime::sdk
