#include "framework/MsgDispatcher.h"

#include <array>
#include <string>
#include <unordered_map>

#include "framework/MsgHandlerList.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame {

// Constant-initialised (empty lists), so sends before any registration are safe.
MsgHandlerList detail::gMsgTypeLists[kMsgTypeCount];

namespace {

// An entry that exists stands for the managed list's leading do-nothing handler: a registered
// name always has an entry, and calling a handler that does nothing would only cost time.
using HandlerList = MsgHandlerList;

// Transparent hashing so look-ups by string_view do not build a std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameTable = std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>>;

// MsgType entries sit in a slot per value; values outside the enumeration use a map. A slot
// without an entry holds an empty list, so a send need not test for the entry.
class TypeTable {
 public:
  HandlerList* find(MsgType key) {
    auto index = static_cast<int32_t>(key);
    if (index >= 0 && index < kMsgTypeCount) {
      auto slot = static_cast<size_t>(index);
      return present_[slot] ? &detail::gMsgTypeLists[slot] : nullptr;
    }
    auto found = others_.find(index);
    return found == others_.end() ? nullptr : &found->second;
  }
  HandlerList& findOrAdd(MsgType key) {
    auto index = static_cast<int32_t>(key);
    if (index >= 0 && index < kMsgTypeCount) {
      auto slot = static_cast<size_t>(index);
      present_[slot] = true;
      return detail::gMsgTypeLists[slot];
    }
    return others_[index];
  }
  bool erase(MsgType key) {
    auto index = static_cast<int32_t>(key);
    if (index >= 0 && index < kMsgTypeCount) {
      auto slot = static_cast<size_t>(index);
      if (!present_[slot]) return false;
      // Move out first: a send that holds this list keeps its own reference.
      HandlerList dropped = std::move(detail::gMsgTypeLists[slot]);
      present_[slot] = false;
      return true;
    }
    return others_.erase(index) > 0;
  }

 private:
  std::array<bool, kMsgTypeCount> present_{};
  std::unordered_map<int32_t, HandlerList> others_;
};

struct Tables {
  TypeTable mRegisteredMsgs;
  std::unordered_map<int32_t, NameTable> mRegisterTypeMsgs;
  NameTable mRegisteredStrMsgs;
};

// A namespace-scope object rather than a function-local static: no guard test on every send.
Tables gTables;
Tables& tables() { return gTables; }

constexpr const char* kEmptyNameError = "注册消息请传递消息名 当前消息名称为 空";

bool Missing(MsgName name) { return !name.has_value() || name->empty(); }

HandlerList* Find(NameTable& table, std::string_view name) {
  auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}
HandlerList* Find(TypeTable& table, MsgType key) { return table.find(key); }

HandlerList& FindOrAdd(NameTable& table, std::string_view name) {
  auto found = table.find(name);
  if (found == table.end()) found = table.emplace(std::string(name), HandlerList()).first;
  return found->second;
}
HandlerList& FindOrAdd(TypeTable& table, MsgType key) { return table.findOrAdd(key); }

template <class Table, class Key>
void Run(Table& table, const Key& key, const support::lang::Box& d1, const support::lang::Box& d2,
         const support::lang::Box& d3) {
  // The list holds itself for the send, so a handler may remove this entry.
  if (HandlerList* list = Find(table, key)) return list->Invoke(d1, d2, d3);
}

template <class Table, class Key>
void RemoveLast(Table& table, const Key& key, const MsgHandler& handler) {
  if (HandlerList* list = Find(table, key)) list->RemoveLast(handler);
}

NameTable* Group(int32_t group) {
  auto& groups = tables().mRegisterTypeMsgs;
  auto found = groups.find(group);
  return found == groups.end() ? nullptr : &found->second;
}

}  // namespace

void MsgDispatcher::Register(MsgType msgName, const MsgHandler& onMsgReceived) {
  FindOrAdd(tables().mRegisteredMsgs, msgName).Add(onMsgReceived);
}

void MsgDispatcher::Register(MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Missing(msgName)) {
    MyDebuger::LogError(kEmptyNameError);
    return;
  }
  FindOrAdd(tables().mRegisteredStrMsgs, *msgName).Add(onMsgReceived);
}

void MsgDispatcher::Register(int32_t msgtype, MsgName mgsname, const MsgHandler& onMsgReceived) {
  if (Missing(mgsname)) {
    MyDebuger::LogError(kEmptyNameError);
    return;
  }
  FindOrAdd(tables().mRegisterTypeMsgs[msgtype], *mgsname).Add(onMsgReceived);
}

void MsgDispatcher::SendOther(MsgType msgName, const Box& data1, const Box& data2, const Box& data3) {
  Run(tables().mRegisteredMsgs, msgName, data1, data2, data3);
}

void MsgDispatcher::Send(MsgName msgName, const Box& data1, const Box& data2, const Box& data3) {
  if (!msgName) return;
  Run(tables().mRegisteredStrMsgs, *msgName, data1, data2, data3);
}

void MsgDispatcher::SendTypeMsg(int32_t msgtype, MsgName msgName, const Box& data1, const Box& data2,
                                const Box& data3) {
  if (!msgName) return;
  if (NameTable* group = Group(msgtype)) Run(*group, *msgName, data1, data2, data3);
}

void MsgDispatcher::UnRegister(MsgType msgName, const MsgHandler& onMsgReceived) {
  RemoveLast(tables().mRegisteredMsgs, msgName, onMsgReceived);
}

void MsgDispatcher::UnRegister(MsgName msgName, const MsgHandler& onMsgReceived) {
  if (Missing(msgName)) return;
  RemoveLast(tables().mRegisteredStrMsgs, *msgName, onMsgReceived);
}

void MsgDispatcher::UnRegister(int32_t msgtype, MsgName msgName, const MsgHandler& onMsgReceived) {
  if (!msgName) return;
  if (NameTable* group = Group(msgtype)) RemoveLast(*group, *msgName, onMsgReceived);
}

void MsgDispatcher::UnRegisterAll(MsgType msgName) {
  if (!tables().mRegisteredMsgs.erase(msgName))
    MyDebuger::LogError("UnRegisterAll dont contains " + MsgTypeName(msgName));
}

void MsgDispatcher::UnRegisterAll(MsgName msgName) {
  if (!msgName) return;
  auto& table = tables().mRegisteredStrMsgs;
  auto found = table.find(*msgName);
  if (found != table.end()) table.erase(found);
}

void MsgDispatcher::UnRegisterAll(int32_t msgtype, MsgName msgName) {
  if (!msgName) return;
  NameTable* group = Group(msgtype);
  if (!group) return;
  auto found = group->find(*msgName);
  if (found != group->end()) group->erase(found);
}

}  // namespace BrimelFrame
