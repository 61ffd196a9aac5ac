#pragma once
// The channel SDK of the Android app stores, as a scriptable stand-in: every call is recorded, and
// a test (or the sample run) scripts which listener callbacks follow a call, delivered inside the
// call ("at once", as an SDK that answers synchronously does) or on the frame loop of a later
// frame. A call with nothing scripted is only recorded. Main thread only.
//
//   ChannelSdk::Script(ChannelCall::Login, {ChannelCallback::Login(user)}, Delivery::NextFrame);
//
// The listener is not owned: whoever sets it clears it (SetListener(nullptr)) before it goes.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/sdk/ChannelRecords.h"
#include "runtime/sdk/ChannelSdkListener.h"

namespace runtime::sdk {

enum class ChannelCall : int32_t {
  SetListener,
  ShowPrivacy,
  Init,
  Login,
  Logout,
  Pay,
  CreateRole,
  UpdateRole,
  ShowToolBar,
  HideToolBar,
  ExitGame,
};

enum class Delivery { AtOnce, NextFrame };

// One callback with what it carries (only the part its slot uses is read).
struct ChannelCallback {
  ListenerSlot slot = ListenerSlot::onSucceed;
  std::string text;  // the error message or the onSucceed/onFailed text
  ChannelUser user;
  ChannelPayResult payResult;

  static ChannelCallback Of(ListenerSlot slot, std::string text = {});
  static ChannelCallback Login(ChannelUser user);
  static ChannelCallback Pay(ListenerSlot slot, ChannelPayResult result);
};

struct RecordedChannelCall {
  ChannelCall call = ChannelCall::SetListener;
  int32_t place = 0;  // the tool bar's place for ShowToolBar
  ChannelOrder order;
  ChannelRole role;
};

// The unknown channel number, as the SDK reports it before it knows.
inline constexpr int32_t kUnknownChannelType = -1000;

class ChannelSdk {
 public:
  ChannelSdk() = delete;

  // The SDK's operations.
  static void SetListener(ChannelSdkListener* listener);
  static ChannelSdkListener* Listener();
  static void ShowPrivacy();
  static void Init();
  static void Login();
  static void Logout();
  static void Pay(const ChannelOrder& order, const ChannelRole& role);
  static void CreateRole(const ChannelRole& role);
  static void UpdateRole(const ChannelRole& role);
  // place: top left 1, top right 2, middle left 3, middle right 4, bottom left 5, bottom right 6;
  // another place is recorded and ignored.
  static void ShowToolBar(int32_t place);
  static void HideToolBar();
  static int32_t GetChannelType();
  static std::string GetChannelName();
  static void ExitGame();

  // Scripting. A scripted answer serves the next call of its kind, in the order scripted; one
  // made with `repeat` serves every such call once the one-shot answers before it are used up.
  static void Script(ChannelCall call, std::vector<ChannelCallback> callbacks, Delivery delivery,
                     bool repeat = false);
  static void SetChannel(int32_t type, std::string name);
  static const std::vector<RecordedChannelCall>& Calls();
  static int32_t CountOf(ChannelCall call);
  // Forgets the listener, the scripts, the record and the channel (back to unknown).
  static void Reset();

  // Delivers one callback to the current listener now (none set: dropped).
  static void Deliver(const ChannelCallback& callback);
};

}  // namespace runtime::sdk
