#pragma once
// Base of the system's scene components: bus registrations that are undone when the component is
// destroyed, calls delayed by seconds of game time or by frames, and recycling of the object to the
// instance pool.
//
// Registrations are kept as records, one per RegisterMsg call (duplicates are not refused: the same
// handler registered twice is registered twice). Each record stores its kind, so it is undone only
// from the table it was registered in; MsgType::None is no value a component registers.
//
// The engine calls OnDestroy before the object is freed, so OnBeforeDestroy reaches the subclass.
//
// Delay and DelayFrame come from DelayedCallHost.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/DelayedCallHost.h"
#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "support/lang/Box.h"

namespace BrimelFrame {

class ComponentSimplify : public DelayedCallHost {
 public:

  // One registration.
  struct MsgRecord {
    enum class Kind { Type, Name };

    Kind kind = Kind::Name;
    MsgType Msgtype = MsgType::None;
    std::optional<std::string> MsgName;  // null for a type record
    MsgHandler OnMsgReceived;
  };

  ~ComponentSimplify() override;

  void RegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived);
  void RegisterMsg(BrimelFrame::MsgName msgName, const MsgHandler& onMsgReceived);
  void RegisterMsg(const char* msgName, const MsgHandler& onMsgReceived);

  void SendMsg(MsgType msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});
  void SendMsg(BrimelFrame::MsgName msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});
  void SendMsg(const char* msgName, const Box& data1 = {}, const Box& data2 = {}, const Box& data3 = {});

  // Each undoes the matching records, in registration order. A null or empty name matches nothing.
  void UnRegisterMsg(MsgType msgName);
  void UnRegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived);
  void UnRegisterMsg(BrimelFrame::MsgName msgName);
  void UnRegisterMsg(BrimelFrame::MsgName msgName, const MsgHandler& onMsgReceived);
  void UnRegisterMsg(const char* msgName);
  void UnRegisterMsg(const char* msgName, const MsgHandler& onMsgReceived);
  void UnRegisterAll();

  // Hides the object and hands it to the instance pool (no size limit, keep the asset, under the
  // pool's hidden parent). The base ignores the arguments.
  virtual void Recycle(Box param = {}, Box parm2 = {}, Box parm3 = {});

  // Free records of all components.
  static size_t PooledRecordCount();

 protected:
  ComponentSimplify() = default;

  // Each subclass releases its own resources here.
  virtual void OnBeforeDestroy() = 0;
  void OnDestroy() override;

 private:
  using RecordPtr = std::unique_ptr<MsgRecord>;

  static std::vector<RecordPtr>& mMsgRecordPool();
  // The shared pool of free records: pop or make, and reset and push.
  static RecordPtr AllocateRecord(MsgType msgName, const MsgHandler& onMsgReceived);
  static RecordPtr AllocateRecord(BrimelFrame::MsgName msgName, const MsgHandler& onMsgReceived);
  static void RecycleRecord(RecordPtr record);
  static void Undo(const MsgRecord& record);

  template <class Match>
  void UnRegisterMatching(Match&& match);

  std::vector<RecordPtr> mMsgRecorder;
};

}  // namespace BrimelFrame
