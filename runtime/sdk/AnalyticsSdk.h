#pragma once
// The analytics SDK as a stand-in: a component on a scene object of its own, started with the
// app id, the receiver address, the mode ("normal") and the local time zone. Track and flush are
// accepted before start, as the real SDK queues them. Every call is recorded (process-wide, so a
// test reads it after the component is gone). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace runtime::sdk {

enum class AnalyticsCall { Add, Start, EnableAutoTrack, EnableLog, Track, Flush };

struct RecordedAnalyticsCall {
  AnalyticsCall call;
  std::vector<std::string> texts;  // Start: app id, address, mode, time zone; Track: name (and properties)
  int64_t number = 0;              // EnableAutoTrack: the mask; EnableLog: 1 or 0
  bool started = false;            // whether Start had been called before this call
};

class AnalyticsSdk : public engine::Behaviour {
 public:
  void StartSdk(const std::string& appId, const std::string& serverUrl, const std::string& mode,
                const std::string& timeZone);
  void EnableAutoTrack(int32_t mask);
  void EnableLog(bool enable);
  // properties: a JSON object text, or none.
  void Track(const std::string& eventName, const std::optional<std::string>& properties = std::nullopt);
  void Flush();
  bool started() const { return started_; }

  static const std::vector<RecordedAnalyticsCall>& Calls();
  static void ResetCalls();

 protected:
  void Awake() override;

 private:
  void Record(AnalyticsCall call, std::vector<std::string> texts = {}, int64_t number = 0);

  bool started_ = false;
};

}  // namespace runtime::sdk
