#pragma once
// An owner of bus registrations: remembers every registration made through it, refuses to make the
// same one twice, and undoes any subset or all of them; destroying the owner undoes everything. Views
// and the architecture container register through one. Main thread only, destruction included.
//
// Each record stores its kind, so a group registration is always undone from the group table. Group
// -1 is not a group and MsgType::None is not registrable; callers keep to both.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class BaseInternalMsg {
 public:
  using Box = support::lang::Box;

  class MsgRecord {
   public:
    enum class Kind { Enum, Text, Group };

    int32_t mMsgType = -1;               // the group; -1 unless a group record
    MsgType Msgtype = MsgType::None;     // the value; None unless an enumeration record
    std::optional<std::string> MsgName;  // null for an enumeration record
    MsgHandler OnMsgReceived;
    Kind kind = Kind::Text;

    static std::unique_ptr<MsgRecord> Allocate(int32_t msgtype, BrimelFrame::MsgName msgName, const MsgHandler& h);
    static std::unique_ptr<MsgRecord> Allocate(MsgType msgName, const MsgHandler& h);
    static std::unique_ptr<MsgRecord> Allocate(BrimelFrame::MsgName msgName, const MsgHandler& h);
    // Clears the record and pushes it onto the shared pool.
    static void Recycle(std::unique_ptr<MsgRecord> record);

    // The shared free records, last recycled at the back. It only grows.
    static const std::vector<std::unique_ptr<MsgRecord>>& Pool();

   private:
    static std::unique_ptr<MsgRecord> Take();
  };

  BaseInternalMsg() = default;
  BaseInternalMsg(const BaseInternalMsg&) = delete;
  BaseInternalMsg& operator=(const BaseInternalMsg&) = delete;
  virtual ~BaseInternalMsg();

  void RegisterMsg(int32_t msgtype, MsgName msgName, const MsgHandler& onMsgReceived);
  void RegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived);
  void RegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived);

  void SendMsg(int32_t msgtype, MsgName msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});
  void SendMsg(MsgType msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});
  void SendMsg(MsgName msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});

  void UnRegisterMsg(int32_t msgtype);
  void UnRegisterMsg(int32_t msgtype, MsgName msgname);
  void UnRegisterMsg(int32_t msgtype, MsgName msgname, const MsgHandler& onMsgReceived);
  void UnRegisterMsg(MsgType msgName);
  void UnRegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived);
  // A null or empty name selects nothing.
  void UnRegisterMsg(MsgName msgName);
  void UnRegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived);

  void UnRegisterAll();

  // Text names given as C strings: a null pointer is a null name.
  void RegisterMsg(int32_t msgtype, const char* msgName, const MsgHandler& h) { RegisterMsg(msgtype, Name(msgName), h); }
  void RegisterMsg(const char* msgName, const MsgHandler& h) { RegisterMsg(Name(msgName), h); }
  void RegisterMsg(const std::string& msgName, const MsgHandler& h) { RegisterMsg(MsgName(msgName), h); }
  void SendMsg(int32_t msgtype, const char* msgName, const Box& d1 = {}, const Box& d2 = {}, const Box& d3 = {}) {
    SendMsg(msgtype, Name(msgName), d1, d2, d3);
  }
  void SendMsg(const char* msgName, const Box& d1 = {}, const Box& d2 = {}, const Box& d3 = {}) {
    SendMsg(Name(msgName), d1, d2, d3);
  }
  void SendMsg(const std::string& msgName, const Box& d1 = {}, const Box& d2 = {}, const Box& d3 = {}) {
    SendMsg(MsgName(msgName), d1, d2, d3);
  }
  void UnRegisterMsg(int32_t msgtype, const char* msgname) { UnRegisterMsg(msgtype, Name(msgname)); }
  void UnRegisterMsg(int32_t msgtype, const char* msgname, const MsgHandler& h) { UnRegisterMsg(msgtype, Name(msgname), h); }
  void UnRegisterMsg(const char* msgName) { UnRegisterMsg(Name(msgName)); }
  void UnRegisterMsg(const char* msgName, const MsgHandler& h) { UnRegisterMsg(Name(msgName), h); }
  void UnRegisterMsg(const std::string& msgName) { UnRegisterMsg(MsgName(msgName)); }
  void UnRegisterMsg(const std::string& msgName, const MsgHandler& h) { UnRegisterMsg(MsgName(msgName), h); }

  const std::vector<std::unique_ptr<MsgRecord>>& mMsgRecorder() const { return records_; }

 private:
  template <class Match>
  bool Holds(Match match) const;
  template <class Match>
  void UndoMatching(Match match);
  static void Undo(const MsgRecord& record);
  static MsgName Name(const char* text) { return text ? MsgName(std::string_view(text)) : std::nullopt; }

  std::vector<std::unique_ptr<MsgRecord>> records_;
};

}  // namespace BrimelFrame
