#pragma once
// Base of every object a hot-update module creates. Host classes that modules derive from (the
// view base) derive from it too, so a created object can be cast back to them across the module
// boundary.

namespace runtime::hotrt {

class HotObject {
 public:
  HotObject() = default;
  virtual ~HotObject() = default;
  HotObject(const HotObject&) = delete;
  HotObject& operator=(const HotObject&) = delete;
};

}  // namespace runtime::hotrt
