#pragma once
// Base of the data models a ModelMgr owns; offered to the hot-update code. One observer per key.

#include <string>

#include "support/lang/Box.h"
#include "support/lang/Delegate.h"
#include "support/lang/OrderedMap.h"

namespace Vostrelin {

class ModelBase {
 public:
  using MsgCallback = support::lang::Delegate<void(bool, const std::string&)>;
  using NotifyCallback = support::lang::Delegate<void(const support::lang::Box&)>;

  struct CommonResult {
    bool ok = false;
    std::string data;
  };

  virtual ~ModelBase() = default;

  // A hook for subclasses; the base does nothing.
  virtual void Init();
  // Replaces any observer of op.
  virtual void AddObserver(const std::string& op, NotifyCallback observer);
  virtual void RemoveObserver(const std::string& op);
  // Calls the observer of key when there is one.
  virtual void CallNotify(const std::string& key, const support::lang::Box& param);

  std::string url;
  support::lang::OrderedMap<std::string, MsgCallback> msgDic;
  support::lang::OrderedMap<std::string, NotifyCallback> notifyDic;
};

}  // namespace Vostrelin
