#pragma once
// One queued callback load of the resource cache (a pooled record): the asset and everyone waiting
// for it. The first request for a key fixes the path, the priority and the sprite flag.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/abframe/AsnycCallBackInfo.h"
#include "assets/abframe/LoadResPriority.h"

namespace BrimelFrame::ABFrame {

struct AsyncLoadResInfo {
  std::vector<std::shared_ptr<AsnycCallBackInfo>> m_DeleFinishCallBacks;
  uint32_t m_Crc = 0;
  std::string m_Path;
  bool m_IsSprite = false;
  LoadResPriority m_Priority = LoadResPriority::Res_Slow;

  void Reset() {
    m_DeleFinishCallBacks.clear();
    m_Crc = 0;
    m_IsSprite = false;
    m_Priority = LoadResPriority::Res_Slow;
    m_Path.clear();
  }
};

}  // namespace BrimelFrame::ABFrame
