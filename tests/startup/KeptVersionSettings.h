#pragma once
// The version settings stay loaded for the process once read; a test that writes its own forgets
// the kept ones first, as an unload would.

#include "assets/VersionInfoSource.h"
#include "engine/core/Object.h"

namespace vostre::test {

inline void ForgetVersionSettings() {
  if (auto kept = BrimelFrame::VersionInfoSource::MVersionInfo()) engine::Object::DestroyImmediate(kept);
}

}  // namespace vostre::test
