#pragma once
// The bundle manager's entry of one loaded bundle (a pooled record): the bundle, which is none when
// its load failed, and the number of uses.

#include <cstdint>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"

namespace BrimelFrame::ABFrame {

struct AssetBundleItem {
  engine::Ref<engine::AssetBundle> m_AssetBundle;
  int32_t RefCount = 0;

  void Reset() {
    m_AssetBundle = nullptr;
    RefCount = 0;
  }
};

}  // namespace BrimelFrame::ABFrame
