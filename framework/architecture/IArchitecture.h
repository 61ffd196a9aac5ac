/*
 * Registers and finds systems, models and utilities by type, runs commands and carries text
 * messages. Registration turns the template argument into a type_index key and the object into a
 * shared_ptr<void>; the getters build the same key and cast back. Commands and messages get their
 * default arguments and name conversions here, then go to a protected virtual. Null systems,
 * models and shared commands are refused before that step, so implementations may dereference what
 * they receive.
 */
#pragma once
// The services of one architecture. The typed operations are templates over type-erased virtual
// operations (C++ has no virtual templates); an architecture overrides the erased ones.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/MsgDispatcher.h"
#include "framework/architecture/ICommand.h"
#include "framework/architecture/IModel.h"
#include "framework/architecture/ISystem.h"
#include "framework/architecture/IUtility.h"
#include "support/lang/Box.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame {

class IArchitecture {
 public:
  using Box = support::lang::Box;

  virtual ~IArchitecture() = default;

  template <class S>
  void RegisterSystem(std::shared_ptr<S> instance) {
    static_assert(std::is_base_of_v<ISystem, S>, "S must be a system");
    // Taken while S is still known: ISystem may be a virtual base at another address, so it could
    // not be recovered from the shared_ptr<void>. It is a copy, and must precede the move below.
    std::shared_ptr<ISystem> system = Required(instance);
    RegisterSystemEntry(typeid(S), std::move(system), std::move(instance));
  }

  template <class M>
  void RegisterModel(std::shared_ptr<M> instance) {
    static_assert(std::is_base_of_v<IModel, M>, "M must be a model");
    std::shared_ptr<IModel> model = Required(instance);
    // The key is the static type M. Registering a shared_ptr<CounterModel> with M deduced files it
    // under CounterModel, so GetModel<ICounterModel>() does not find it; name M explicitly to file
    // it under an interface.
    RegisterModelEntry(typeid(M), std::move(model), std::move(instance));
  }

  template <class U>
  void RegisterUtility(std::shared_ptr<U> instance) {
    // Utilities have no base type or null check here, and no interface pointer is passed on for
    // setup calls.
    RegisterUtilityEntry(typeid(U), std::move(instance));
  }

  // Each is null when nothing is registered under the type.
  template <class S>
  std::shared_ptr<S> GetSystem() {
    // The cast is unchecked. It holds because registration stored the pointer as an S under the
    // key of S, a pairing that each implementation must keep.
    return std::static_pointer_cast<S>(GetSystemEntry(typeid(S)));
  }
  template <class M>
  std::shared_ptr<M> GetModel() {
    return std::static_pointer_cast<M>(GetModelEntry(typeid(M)));
  }
  template <class U>
  std::shared_ptr<U> GetUtility() {
    return std::static_pointer_cast<U>(GetUtilityEntry(typeid(U)));
  }

  // A new C that belongs to this architecture runs once and is dropped.
  template <class C>
  void SendCommand(const Box& arg1 = {}, const Box& arg2 = {}, const Box& arg3 = {}) {
    static_assert(std::is_base_of_v<ICommand, C>, "C must be a command");
    // Shared, so a command that must outlive its run can keep itself alive.
    auto command = std::make_shared<C>();
    // Must precede the run, so that the command can reach models and systems from Execute.
    command->SetArchitecture(this);
    SendCommandInstance(*command, arg1, arg2, arg3);
  }

  // A given command runs with whatever architecture it already has.
  template <class C>
    requires std::is_base_of_v<ICommand, C>
  void SendCommand(C& command, const Box& arg1 = {}, const Box& arg2 = {}, const Box& arg3 = {}) {
    // No SetArchitecture here: a command that uses the extension helpers needs one beforehand, or
    // they raise NullReferenceError.
    SendCommandInstance(command, arg1, arg2, arg3);
  }
  // Needed separately because a shared_ptr is not itself an ICommand and fails the constraint
  // above. A null one raises before anything runs.
  template <class C>
    requires std::is_base_of_v<ICommand, C>
  void SendCommand(const std::shared_ptr<C>& command, const Box& arg1 = {}, const Box& arg2 = {},
                   const Box& arg3 = {}) {
    SendCommandInstance(*Required(command), arg1, arg2, arg3);
  }

  // Text messages through the architecture's own message owner (duplicates refused).
  void SendMsg(MsgName msgType, const Box& arg1 = {}, const Box& arg2 = {}, const Box& arg3 = {}) {
    // The virtuals have their own Entry names, so overriding them in a subclass does not hide
    // these overloads.
    SendMsgEntry(msgType, arg1, arg2, arg3);
  }
  void RegisterMsg(MsgName msgType, const MsgHandler& onMsgReceived) { RegisterMsgEntry(msgType, onMsgReceived); }
  void UnRegisterMsg(MsgName msgType, const MsgHandler& onMsgReceived) { UnRegisterMsgEntry(msgType, onMsgReceived); }
  void UnRegisterMsg(MsgName msgType) { UnRegisterMsgEntry(msgType); }
  void UnRegisterAll() { UnRegisterAllEntry(); }

  // C strings: a null pointer is a null name.
  void SendMsg(const char* msgType, const Box& arg1 = {}, const Box& arg2 = {}, const Box& arg3 = {}) {
    SendMsg(Name(msgType), arg1, arg2, arg3);
  }
  void RegisterMsg(const char* msgType, const MsgHandler& h) { RegisterMsg(Name(msgType), h); }
  void UnRegisterMsg(const char* msgType, const MsgHandler& h) { UnRegisterMsg(Name(msgType), h); }
  void UnRegisterMsg(const char* msgType) { UnRegisterMsg(Name(msgType)); }

 protected:
  // Both pointers refer to the same object: system serves the interface calls, while object is
  // what GetSystemEntry must later return for key.
  virtual void RegisterSystemEntry(std::type_index key, std::shared_ptr<ISystem> system,
                                   std::shared_ptr<void> object) = 0;
  virtual void RegisterModelEntry(std::type_index key, std::shared_ptr<IModel> model, std::shared_ptr<void> object) = 0;
  virtual void RegisterUtilityEntry(std::type_index key, std::shared_ptr<void> object) = 0;
  virtual std::shared_ptr<void> GetSystemEntry(std::type_index key) = 0;
  virtual std::shared_ptr<void> GetModelEntry(std::type_index key) = 0;
  virtual std::shared_ptr<void> GetUtilityEntry(std::type_index key) = 0;
  // The reference is only borrowed. A command sent by type may be gone once this returns, so do
  // not store its address.
  virtual void SendCommandInstance(ICommand& command, const Box& arg1, const Box& arg2, const Box& arg3) = 0;
  virtual void SendMsgEntry(MsgName msgType, const Box& arg1, const Box& arg2, const Box& arg3) = 0;
  virtual void RegisterMsgEntry(MsgName msgType, const MsgHandler& onMsgReceived) = 0;
  virtual void UnRegisterMsgEntry(MsgName msgType, const MsgHandler& onMsgReceived) = 0;
  virtual void UnRegisterMsgEntry(MsgName msgType) = 0;
  virtual void UnRegisterAllEntry() = 0;

 private:
  // Returns its argument by reference, so the check can sit inside an expression without copying
  // the pointer.
  template <class T>
  static const std::shared_ptr<T>& Required(const std::shared_ptr<T>& instance) {
    if (!instance) throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
    return instance;
  }
  // Tests first because a string_view cannot be built from a null pointer. Null gives an absent
  // name, while "" gives a present but empty one.
  static MsgName Name(const char* text) { return text ? MsgName(std::string_view(text)) : std::nullopt; }
};

}  // namespace BrimelFrame
