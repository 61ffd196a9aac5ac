#pragma once
// The runtime for unit tests: modules are registration functions compiled into the test and
// registered here by name. Its envelopes are real and checked like native ones; the payload is
// the text name of the registered module to use.

#include <map>
#include <string>

#include "runtime/hotrt/HotRuntime.h"

namespace runtime::hotrt {

class InProcessHotRuntime final : public HotRuntime {
 public:
  using HotRuntime::HotRuntime;

  void RegisterModule(std::string name, Registration registration) { modules_[std::move(name)] = std::move(registration); }

 protected:
  Registration Open(const Envelope& envelope, std::unique_ptr<Staging> staged) override;

 private:
  std::map<std::string, Registration, std::less<>> modules_;
};

}  // namespace runtime::hotrt
