/*
 * Keeps an owner's list of registrations in step with MsgDispatcher. Registering looks for an
 * equal record, then calls the bus, then stores a record of the same arguments. Unregistering
 * selects records, hands their stored values back to the bus and returns the records to a pool
 * that all owners share. Sending goes straight to the bus and does not touch the list.
 */
#include "framework/BaseInternalMsg.h"

#include <utility>

namespace BrimelFrame {
namespace {

using Record = BaseInternalMsg::MsgRecord;
using Kind = Record::Kind;

std::vector<std::unique_ptr<Record>>& FreeRecords() {
  static std::vector<std::unique_ptr<Record>> pool;
  return pool;
}

// A record owns its text: the name comes in as a view, and the caller's buffer may be gone by the
// time the registration is undone.
std::optional<std::string> Copy(MsgName name) {
  return name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
}

// Two null names are equal, but null and an empty string are not, so a registration without a name
// stays distinct from one named "".
bool SameName(const std::optional<std::string>& held, MsgName asked) {
  if (!held || !asked) return !held && !asked;
  return *held == *asked;
}

bool Missing(MsgName name) { return !name || name->empty(); }

}  // namespace

// Prefers the record recycled last. The Allocate overloads overwrite every field, so nothing from
// its earlier use shows through.
std::unique_ptr<Record> Record::Take() {
  auto& pool = FreeRecords();
  if (pool.empty()) return std::make_unique<Record>();
  std::unique_ptr<Record> record = std::move(pool.back());
  pool.pop_back();
  return record;
}

std::unique_ptr<Record> Record::Allocate(int32_t msgtype, BrimelFrame::MsgName msgName, const MsgHandler& h) {
  std::unique_ptr<Record> record = Take();
  record->mMsgType = msgtype;
  record->Msgtype = MsgType::None;
  record->MsgName = Copy(msgName);
  record->OnMsgReceived = h;
  record->kind = Kind::Group;
  return record;
}

std::unique_ptr<Record> Record::Allocate(MsgType msgName, const MsgHandler& h) {
  std::unique_ptr<Record> record = Take();
  record->mMsgType = -1;
  record->Msgtype = msgName;
  record->MsgName.reset();
  record->OnMsgReceived = h;
  record->kind = Kind::Enum;
  return record;
}

std::unique_ptr<Record> Record::Allocate(BrimelFrame::MsgName msgName, const MsgHandler& h) {
  std::unique_ptr<Record> record = Take();
  record->mMsgType = -1;
  record->Msgtype = MsgType::None;
  record->MsgName = Copy(msgName);
  record->OnMsgReceived = h;
  record->kind = Kind::Text;
  return record;
}

// Clearing the handler here matters, as a record may sit in the pool for a long time and would
// otherwise keep alive whatever the handler holds.
void Record::Recycle(std::unique_ptr<Record> record) {
  if (!record) return;
  record->MsgName.reset();
  record->OnMsgReceived = nullptr;
  record->mMsgType = -1;
  record->Msgtype = MsgType::None;
  record->kind = Kind::Text;
  FreeRecords().push_back(std::move(record));
}

const std::vector<std::unique_ptr<Record>>& Record::Pool() { return FreeRecords(); }

// Handlers must leave the bus before the owner's memory goes, or a later message could call into a
// dead object.
BaseInternalMsg::~BaseInternalMsg() { UnRegisterAll(); }

template <class Match>
bool BaseInternalMsg::Holds(Match match) const {
  for (const auto& record : records_)
    if (match(*record)) return true;
  return false;
}

// Kind, group, name and handler must all agree for a duplicate: one handler under group 3 with "a"
// and again with "b" gives two records. The bus is called before the record is stored, so if it
// throws, the list does not claim a registration that was not made.
void BaseInternalMsg::RegisterMsg(int32_t msgtype, MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Holds([&](const Record& r) {
        return r.kind == Kind::Group && r.mMsgType == msgtype && SameName(r.MsgName, msgName) &&
               r.OnMsgReceived == onMsgReceived;
      }))
    return;
  MsgDispatcher::Register(msgtype, msgName, onMsgReceived);
  records_.push_back(Record::Allocate(msgtype, msgName, onMsgReceived));
}

void BaseInternalMsg::RegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived) {
  if (Holds([&](const Record& r) {
        return r.kind == Kind::Enum && r.Msgtype == msgName && r.OnMsgReceived == onMsgReceived;
      }))
    return;
  MsgDispatcher::Register(msgName, onMsgReceived);
  records_.push_back(Record::Allocate(msgName, onMsgReceived));
}

// A group record with the same name and handler is no duplicate here, because the kinds differ and
// each is undone through its own bus call.
void BaseInternalMsg::RegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Holds([&](const Record& r) {
        return r.kind == Kind::Text && SameName(r.MsgName, msgName) && r.OnMsgReceived == onMsgReceived;
      }))
    return;
  MsgDispatcher::Register(msgName, onMsgReceived);
  records_.push_back(Record::Allocate(msgName, onMsgReceived));
}

// None of the SendMsg overloads consults records_, so an owner can send messages it has not
// registered for.
void BaseInternalMsg::SendMsg(int32_t msgtype, MsgName msgName, const Box& data1, const Box& data2,
                              const Box& data3) {
  MsgDispatcher::SendTypeMsg(msgtype, msgName, data1, data2, data3);
}

void BaseInternalMsg::SendMsg(MsgType msgName, const Box& data1, const Box& data2, const Box& data3) {
  MsgDispatcher::Send(msgName, data1, data2, data3);
}

void BaseInternalMsg::SendMsg(MsgName msgName, const Box& data1, const Box& data2, const Box& data3) {
  MsgDispatcher::Send(msgName, data1, data2, data3);
}

// The kind picks the UnRegister overload that mirrors the original Register. A null name stays
// null in the conversion, and the resulting view points into the record, so the record must stay
// alive and unchanged until the call returns.
void BaseInternalMsg::Undo(const Record& record) {
  switch (record.kind) {
    case Kind::Group:
      MsgDispatcher::UnRegister(record.mMsgType, MsgName(record.MsgName), record.OnMsgReceived);
      break;
    case Kind::Enum:
      MsgDispatcher::UnRegister(record.Msgtype, record.OnMsgReceived);
      break;
    case Kind::Text:
      MsgDispatcher::UnRegister(MsgName(record.MsgName), record.OnMsgReceived);
      break;
  }
}

// The selection is fixed before anything changes, then undone in the owner's order.
template <class Match>
void BaseInternalMsg::UndoMatching(Match match) {
  // Pointers to the records themselves, because iterators into records_ would be invalidated by
  // the erase below.
  std::vector<Record*> selected;
  for (const auto& record : records_)
    if (match(*record)) selected.push_back(record.get());
  for (Record* chosen : selected) {
    Undo(*chosen);
    // Searched afresh for each record, since earlier erases shift positions. With records A B C D
    // and a match on B and D, erasing B moves D from index 3 to 2. The record is taken out only
    // after the bus call has returned.
    for (auto it = records_.begin(); it != records_.end(); ++it) {
      if (it->get() != chosen) continue;
      std::unique_ptr<Record> owned = std::move(*it);
      records_.erase(it);
      Record::Recycle(std::move(owned));
      // The erase has invalidated the iterator, so the loop must end here.
      break;
    }
  }
}

void BaseInternalMsg::UnRegisterMsg(int32_t msgtype) {
  UndoMatching([&](const Record& r) { return r.kind == Kind::Group && r.mMsgType == msgtype; });
}

// A null name is not a wildcard: it selects only the records of the group that were registered
// with a null name. The overload without a name takes the whole group.
void BaseInternalMsg::UnRegisterMsg(int32_t msgtype, MsgName msgname) {
  UndoMatching(
      [&](const Record& r) { return r.kind == Kind::Group && r.mMsgType == msgtype && SameName(r.MsgName, msgname); });
}

// Selects one record at most, because RegisterMsg refuses an equal one.
void BaseInternalMsg::UnRegisterMsg(int32_t msgtype, MsgName msgname, const MsgHandler& onMsgReceived) {
  UndoMatching([&](const Record& r) {
    return r.kind == Kind::Group && r.mMsgType == msgtype && SameName(r.MsgName, msgname) &&
           r.OnMsgReceived == onMsgReceived;
  });
}

void BaseInternalMsg::UnRegisterMsg(MsgType msgName) {
  UndoMatching([&](const Record& r) { return r.kind == Kind::Enum && r.Msgtype == msgName; });
}

void BaseInternalMsg::UnRegisterMsg(MsgType msgName, const MsgHandler& onMsgReceived) {
  UndoMatching([&](const Record& r) {
    return r.kind == Kind::Enum && r.Msgtype == msgName && r.OnMsgReceived == onMsgReceived;
  });
}

void BaseInternalMsg::UnRegisterMsg(MsgName msgName) {
  // Without this return a null name would match records that hold a null name. Such text records
  // leave the list only through UnRegisterAll.
  if (Missing(msgName)) return;
  UndoMatching([&](const Record& r) { return r.kind == Kind::Text && SameName(r.MsgName, msgName); });
}

void BaseInternalMsg::UnRegisterMsg(MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Missing(msgName)) return;
  UndoMatching([&](const Record& r) {
    return r.kind == Kind::Text && SameName(r.MsgName, msgName) && r.OnMsgReceived == onMsgReceived;
  });
}

// Undoes in registration order. A second call finds an empty list and does nothing, so calling it
// before the destructor is harmless.
void BaseInternalMsg::UnRegisterAll() {
  // Taken out first: the owner's list is empty from here on, whatever the bus does.
  std::vector<std::unique_ptr<Record>> records = std::move(records_);
  records_.clear();
  for (auto& record : records) {
    Undo(*record);
    Record::Recycle(std::move(record));
  }
}

}  // namespace BrimelFrame
