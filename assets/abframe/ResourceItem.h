#pragma once
// The record of one cached asset, shared by the bundle manager (which makes one per catalogue entry),
// the resource cache (which fills and counts it) and the instance pool's instance records. A record
// lives for the whole run and is reused each time its asset is loaded again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace BrimelFrame::ABFrame {

// What a cache hit reads and writes (the count, the last-use time and the asset) comes first, and the
// record is aligned so that those 24 bytes never straddle two cache lines.
class alignas(32) ResourceItem {
 protected:
  friend class ResourceManager;  // the purge's hard clear sets the count without the log

  int32_t MrefCount = 0;

 public:
  float LastUseTime = 0;
  engine::Ref<engine::Object> Obj;
  uint32_t MCrc = 0;
  std::string AssetName;
  std::string ABName;
  std::vector<std::string> MDependenceBundles;
  engine::Ref<engine::AssetBundle> MAssetBundle;
  int32_t Guid = 0;
  bool ClearOnRefCountZero = true;

  int32_t RefCount() const { return MrefCount; }
  // A negative value is logged and stored as 0: the count never stays below zero.
  void SetRefCount(int32_t value) {
    if (value >= 0) {
      MrefCount = value;
      return;
    }
    ClampNegative(value);
  }
  // The count plus delta in 32-bit arithmetic that wraps around, as the managed count does: a count
  // pushed past the largest value turns negative and is logged and stored as 0.
  void AddToRefCount(int64_t delta) { SetRefCount(static_cast<int32_t>(static_cast<uint32_t>(MrefCount + delta))); }

 private:
  void ClampNegative(int32_t value);
};

}  // namespace BrimelFrame::ABFrame
