/*
 * Static helpers take the calling object as a capability mark, find its architecture through
 * detail::ArchitectureOf and pass the other arguments on unchanged. A class without the mark does
 * not compile against the helper, so adding or removing a mark changes what its code may do.
 * Nothing is stored here: results depend on which architecture self belongs to.
 */
#pragma once
// The operations that a capability mark opens, each forwarding to the object's architecture. An
// object whose architecture was never set raises NullReferenceError.

#include <memory>
#include <type_traits>

#include "framework/architecture/CapabilityMarks.h"
#include "framework/architecture/IArchitecture.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame {

namespace detail {
// The marks inherit IBelongToArchitecture virtually, so an object with several marks still
// converts to this one base without ambiguity.
inline IArchitecture& ArchitectureOf(const IBelongToArchitecture& self) {
  IArchitecture* architecture = self.Architecture();
  if (architecture == nullptr)
    throw support::lang::NullReferenceError("Object reference not set to an instance of an object.");
  return *architecture;
}
}  // namespace detail

class CanGetModelExtension {
 public:
  template <class T>
  static std::shared_ptr<T> GetModel(const ICanGetModel& self) {
    // The lookup key is T exactly as written here, so name the type used at registration, not a
    // base or subclass of it.
    return detail::ArchitectureOf(self).GetModel<T>();
  }
};

class CanGetSystem {
 public:
  template <class T>
  static std::shared_ptr<T> GetSystem(const ICanGetSystem& self) {
    return detail::ArchitectureOf(self).GetSystem<T>();
  }
};

class CanGetUtilityExtension {
 public:
  template <class T>
  static std::shared_ptr<T> GetUtility(const ICanGetUtility& self) {
    return detail::ArchitectureOf(self).GetUtility<T>();
  }
};

class CanSendCommandExtension {
 public:
  using Box = support::lang::Box;

  template <class T>
  static void SendCommand(const ICanSendCommand& self, const Box& arg1 = {}, const Box& arg2 = {},
                          const Box& arg3 = {}) {
    // The new command receives self's architecture, so it works on the same models and systems as
    // its sender.
    detail::ArchitectureOf(self).SendCommand<T>(arg1, arg2, arg3);
  }
  // Runs an existing command, which keeps its own architecture even when that differs from self's.
  // A shared_ptr fails the constraint, so pass the dereferenced command.
  template <class T>
    requires std::is_base_of_v<ICommand, T>
  static void SendCommand(const ICanSendCommand& self, T& command, const Box& arg1 = {}, const Box& arg2 = {},
                          const Box& arg3 = {}) {
    detail::ArchitectureOf(self).SendCommand(command, arg1, arg2, arg3);
  }
};

class CanRegisterMsgExtension {
 public:
  static void RegisterMsg(const ICanRegisterMsg& self, MsgName msgType, const MsgHandler& onMsgReceived) {
    detail::ArchitectureOf(self).RegisterMsg(msgType, onMsgReceived);
  }
  // Pass the handler that was given to RegisterMsg, since it is what identifies the registration.
  static void UnRegisterMsg(const ICanRegisterMsg& self, MsgName msgType, const MsgHandler& onMsgReceived) {
    detail::ArchitectureOf(self).UnRegisterMsg(msgType, onMsgReceived);
  }
  static void UnRegisterMsg(const ICanRegisterMsg& self, MsgName msgType) {
    detail::ArchitectureOf(self).UnRegisterMsg(msgType);
  }
  // Self only selects the architecture; the call does not say who asked, so it is not limited to
  // handlers that self registered.
  static void UnRegisterAll(const ICanRegisterMsg& self) { detail::ArchitectureOf(self).UnRegisterAll(); }

  // C strings: a null pointer is a null name.
  static void RegisterMsg(const ICanRegisterMsg& self, const char* msgType, const MsgHandler& onMsgReceived) {
    // A string literal matches this overload better than the MsgName one, and the architecture's
    // own C string overload then handles null.
    detail::ArchitectureOf(self).RegisterMsg(msgType, onMsgReceived);
  }
  static void UnRegisterMsg(const ICanRegisterMsg& self, const char* msgType, const MsgHandler& onMsgReceived) {
    detail::ArchitectureOf(self).UnRegisterMsg(msgType, onMsgReceived);
  }
  static void UnRegisterMsg(const ICanRegisterMsg& self, const char* msgType) {
    detail::ArchitectureOf(self).UnRegisterMsg(msgType);
  }
};

class CanSendMsgExtension {
 public:
  using Box = support::lang::Box;

  static void SendMsg(const ICanSendMsg& self, MsgName msgType, const Box& arg1 = {}, const Box& arg2 = {},
                      const Box& arg3 = {}) {
    detail::ArchitectureOf(self).SendMsg(msgType, arg1, arg2, arg3);
  }
  static void SendMsg(const ICanSendMsg& self, const char* msgType, const Box& arg1 = {}, const Box& arg2 = {},
                      const Box& arg3 = {}) {
    detail::ArchitectureOf(self).SendMsg(msgType, arg1, arg2, arg3);
  }
};

}  // namespace BrimelFrame
