#include "assets/abframe/ResourceItem.h"

#include "engine/core/Log.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::ABFrame {

void ResourceItem::SetRefCount(int32_t value) {
  MrefCount = value;
  if (value >= 0) return;
  const std::string name = Obj ? Obj.GetName() : std::string("name is null");
  engine::Log::Error("m_refCount<0 " + support::lang::ToText(value) + " " + name);
  MrefCount = 0;
}

}  // namespace BrimelFrame::ABFrame
