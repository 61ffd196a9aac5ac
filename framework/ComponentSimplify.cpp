/*
 * Ties bus registrations to the life of a scene component. RegisterMsg calls the bus and then
 * appends a record; the UnRegisterMsg overloads pick records out of the list, undo them on the bus
 * and push them to a pool that all components share. OnDestroy runs the subclass hook and then
 * undoes what is left, so the destructor normally finds an empty list.
 */
#include "framework/ComponentSimplify.h"

#include <utility>

#include "framework/ReleaseHook.h"

namespace BrimelFrame {
namespace {

MsgName NameOf(const char* text) { return text ? MsgName(std::string_view(text)) : std::nullopt; }
bool Missing(MsgName name) { return !name || name->empty(); }

}  // namespace

ComponentSimplify::~ComponentSimplify() {
  // A component freed without its destroy callback (never attached) must not leave handlers on the bus.
  UnRegisterAll();
}

std::vector<ComponentSimplify::RecordPtr>& ComponentSimplify::mMsgRecordPool() {
  // Never freed: components may still return records while the program ends.
  static auto* pool = new std::vector<RecordPtr>();
  return *pool;
}

size_t ComponentSimplify::PooledRecordCount() { return mMsgRecordPool().size(); }

ComponentSimplify::RecordPtr ComponentSimplify::AllocateRecord(MsgType msgName, const MsgHandler& onMsgReceived) {
  auto& pool = mMsgRecordPool();
  RecordPtr record;
  if (pool.empty()) {
    record = std::make_unique<MsgRecord>();
  } else {
    record = std::move(pool.back());
    pool.pop_back();
  }
  record->kind = MsgRecord::Kind::Type;
  record->Msgtype = msgName;
  record->MsgName.reset();
  record->OnMsgReceived = onMsgReceived;
  return record;
}

// Borrows the type overload for the pool handling, then turns the result into a name record. A
// null name leaves MsgName null, which Undo relies on.
ComponentSimplify::RecordPtr ComponentSimplify::AllocateRecord(MsgName msgName, const MsgHandler& onMsgReceived) {
  RecordPtr record = AllocateRecord(MsgType::None, onMsgReceived);
  record->kind = MsgRecord::Kind::Name;
  if (msgName) record->MsgName.emplace(*msgName);
  return record;
}

// Dropping the handler releases what it holds now instead of when the record is next reused.
void ComponentSimplify::RecycleRecord(RecordPtr record) {
  record->kind = MsgRecord::Kind::Name;
  record->Msgtype = MsgType::None;
  record->MsgName.reset();
  record->OnMsgReceived = nullptr;
  mMsgRecordPool().push_back(std::move(record));
}

// A name record without a name is skipped with no bus call. An empty but non-null name still goes
// to the bus.
void ComponentSimplify::Undo(const MsgRecord& record) {
  if (record.kind == MsgRecord::Kind::Type) {
    MsgDispatcher::UnRegister(record.Msgtype, record.OnMsgReceived);
  } else if (record.MsgName) {
    MsgDispatcher::UnRegister(MsgName(*record.MsgName), record.OnMsgReceived);
  }
}

// Registering the same handler twice stores two records, and undoing them later makes two
// UnRegister calls, one for each Register.
void ComponentSimplify::RegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived) {
  MsgDispatcher::Register(msgName, onMsgReceived);
  mMsgRecorder.push_back(AllocateRecord(msgName, onMsgReceived));
}

void ComponentSimplify::RegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived) {
  // The bus refuses an empty name with its own error; the record is kept all the same.
  MsgDispatcher::Register(msgName, onMsgReceived);
  mMsgRecorder.push_back(AllocateRecord(msgName, onMsgReceived));
}

void ComponentSimplify::RegisterMsg(const char* msgName, const MsgHandler& onMsgReceived) {
  RegisterMsg(NameOf(msgName), onMsgReceived);
}

void ComponentSimplify::SendMsg(MsgType msgName, const Box& data1, const Box& data2, const Box& data3) {
  MsgDispatcher::Send(msgName, data1, data2, data3);
}

void ComponentSimplify::SendMsg(MsgName msgName, const Box& data1, const Box& data2, const Box& data3) {
  MsgDispatcher::Send(msgName, data1, data2, data3);
}

void ComponentSimplify::SendMsg(const char* msgName, const Box& data1, const Box& data2, const Box& data3) {
  MsgDispatcher::Send(NameOf(msgName), data1, data2, data3);
}

// Splits the list before touching the bus: with records A B C and a match on A and C, matched is A
// C and kept is B, both in registration order. mMsgRecorder already holds the shortened list when
// Undo runs, so a registration made during the undoing is appended to it and survives.
template <class Match>
void ComponentSimplify::UnRegisterMatching(Match&& match) {
  std::vector<RecordPtr> matched;
  std::vector<RecordPtr> kept;
  for (auto& record : mMsgRecorder) (match(*record) ? matched : kept).push_back(std::move(record));
  mMsgRecorder = std::move(kept);
  for (auto& record : matched) {
    Undo(*record);
    RecycleRecord(std::move(record));
  }
}

void ComponentSimplify::UnRegisterMsg(MsgType msgName) {
  UnRegisterMatching([msgName](const MsgRecord& r) { return r.kind == MsgRecord::Kind::Type && r.Msgtype == msgName; });
}

void ComponentSimplify::UnRegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived) {
  UnRegisterMatching([&](const MsgRecord& r) {
    return r.kind == MsgRecord::Kind::Type && r.Msgtype == msgName && r.OnMsgReceived == onMsgReceived;
  });
}

void ComponentSimplify::UnRegisterMsg(MsgName msgName) {
  // Also protects the lambda below, which reads *msgName and needs a value there.
  if (Missing(msgName)) return;
  // A record whose name is null compares unequal to any text, so it stays until UnRegisterAll.
  UnRegisterMatching([&](const MsgRecord& r) { return r.kind == MsgRecord::Kind::Name && r.MsgName == *msgName; });
}

void ComponentSimplify::UnRegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Missing(msgName)) return;
  UnRegisterMatching([&](const MsgRecord& r) {
    return r.kind == MsgRecord::Kind::Name && r.MsgName == *msgName && r.OnMsgReceived == onMsgReceived;
  });
}

void ComponentSimplify::UnRegisterMsg(const char* msgName) { UnRegisterMsg(NameOf(msgName)); }

void ComponentSimplify::UnRegisterMsg(const char* msgName, const MsgHandler& onMsgReceived) {
  UnRegisterMsg(NameOf(msgName), onMsgReceived);
}

void ComponentSimplify::UnRegisterAll() {
  // Taken out first, so a registration made meanwhile is not lost with the list.
  auto records = std::move(mMsgRecorder);
  mMsgRecorder.clear();
  for (auto& record : records) {
    Undo(*record);
    RecycleRecord(std::move(record));
  }
}

// The object is hidden before the pool receives it. If the reference no longer leads to a live
// object, only the hiding is skipped and the release is still requested. Nothing here undoes
// registrations; that is left to OnDestroy or an explicit call.
void ComponentSimplify::Recycle(Box, Box, Box) {
  const engine::Ref<engine::SceneObject>& object = sceneObject();
  if (engine::SceneObject* live = object.Get()) live->SetActive(false);
  ReleaseHook::ReleaseObject(object, -1, false, true);
}

// The subclass hook comes first, so it runs while the registrations are still in place, and
// anything it registers itself is undone right after.
void ComponentSimplify::OnDestroy() {
  OnBeforeDestroy();
  UnRegisterAll();
}

}  // namespace BrimelFrame
