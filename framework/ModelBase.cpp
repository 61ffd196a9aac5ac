/*
 * Keeps one notification callback per key and runs it synchronously with the boxed argument.
 */
#include "framework/ModelBase.h"

#include <utility>

namespace Vostrelin {

void ModelBase::Init() {}

void ModelBase::AddObserver(const std::string& op, NotifyCallback observer) { notifyDic.set(op, std::move(observer)); }

void ModelBase::RemoveObserver(const std::string& op) { notifyDic.erase(op); }

void ModelBase::CallNotify(const std::string& key, const support::lang::Box& param) {
  const NotifyCallback* observer = notifyDic.tryGet(key);
  // An entry may hold an empty delegate, so the callable is tested too.
  if (observer != nullptr && *observer) (*observer)(param);
}

}  // namespace Vostrelin
