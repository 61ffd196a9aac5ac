#pragma once
// The process-wide message bus. Three separate tables: by MsgType, by text name, and by an integer
// group plus a text name. Handlers run synchronously in registration order over a snapshot of the
// list taken when the send began; they are not guarded, so an exception ends the send and reaches
// the sender. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/MsgHandler.h"
#include "framework/MsgHandlerList.h"
#include "framework/MsgType.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

namespace detail {
// The handler lists of the enumerated message types, one per value (an empty list where none is
// registered), so that the inline send below finds its list without a call into the library.
extern MsgHandlerList gMsgTypeLists[kMsgTypeCount];
}  // namespace detail

class MsgDispatcher {
 public:
  using Box = support::lang::Box;

  static void Register(MsgType msgName, const MsgHandler& onMsgReceived);
  static void Register(MsgName msgName, const MsgHandler& onMsgReceived);
  static void Register(int32_t msgtype, MsgName mgsname, const MsgHandler& onMsgReceived);

  // Inline: the common send (one handler) is a bounds test, two loads and the handler's call.
  static void Send(MsgType msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {}) {
    const auto index = static_cast<uint32_t>(msgName);
    if (index < static_cast<uint32_t>(kMsgTypeCount)) return detail::gMsgTypeLists[index].Invoke(data1, data2, data3);
    SendOther(msgName, data1, data2, data3);
  }
  static void Send(MsgName msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});
  static void SendTypeMsg(int32_t msgtype, MsgName msgName, const Box& data1 = {}, const Box& data2 = {},
                          const Box& data3 = {});

  static void UnRegister(MsgType msgName, const MsgHandler& onMsgReceived);
  static void UnRegister(MsgName msgName, const MsgHandler& onMsgReceived);
  static void UnRegister(int32_t msgtype, MsgName msgName, const MsgHandler& onMsgReceived);

  static void UnRegisterAll(MsgType msgName);
  static void UnRegisterAll(MsgName msgName);
  static void UnRegisterAll(int32_t msgtype, MsgName msgName);

  // Text literals name a message; without these, a literal would pick the MsgType overloads' rivals
  // ambiguously.
  static void Register(const char* msgName, const MsgHandler& h) { Register(Name(msgName), h); }
  static void Register(int32_t msgtype, const char* name, const MsgHandler& h) { Register(msgtype, Name(name), h); }
  static void Send(const char* msgName, const Box& d1 = {}, const Box& d2 = {}, const Box& d3 = {}) {
    Send(Name(msgName), d1, d2, d3);
  }
  static void SendTypeMsg(int32_t msgtype, const char* name, const Box& d1 = {}, const Box& d2 = {},
                          const Box& d3 = {}) {
    SendTypeMsg(msgtype, Name(name), d1, d2, d3);
  }
  static void UnRegister(const char* msgName, const MsgHandler& h) { UnRegister(Name(msgName), h); }
  static void UnRegister(int32_t msgtype, const char* name, const MsgHandler& h) { UnRegister(msgtype, Name(name), h); }
  static void UnRegisterAll(const char* msgName) { UnRegisterAll(Name(msgName)); }
  static void UnRegisterAll(int32_t msgtype, const char* name) { UnRegisterAll(msgtype, Name(name)); }
  static void Register(const std::string& msgName, const MsgHandler& h) { Register(MsgName(msgName), h); }
  static void Send(const std::string& msgName, const Box& d1 = {}, const Box& d2 = {}, const Box& d3 = {}) {
    Send(MsgName(msgName), d1, d2, d3);
  }
  static void UnRegister(const std::string& msgName, const MsgHandler& h) { UnRegister(MsgName(msgName), h); }
  static void UnRegisterAll(const std::string& msgName) { UnRegisterAll(MsgName(msgName)); }

 private:
  static void SendOther(MsgType msgName, const Box& data1, const Box& data2, const Box& data3);
  static MsgName Name(const char* text) { return text ? MsgName(std::string_view(text)) : std::nullopt; }
};

}  // namespace BrimelFrame
