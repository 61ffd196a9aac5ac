/*
 * Handles a reference count that would go below zero: logs the value with the asset's name, then
 * stores 0.
 */
#include "assets/abframe/ResourceItem.h"

#include "engine/core/Log.h"
#include "support/lang/ToText.h"

namespace BrimelFrame::ABFrame {

void ResourceItem::ClampNegative(int32_t value) {
  const std::string name = Obj ? Obj.GetName() : std::string("name is null");
  engine::Log::Error("m_refCount<0 " + support::lang::ToText(value) + " " + name);
  MrefCount = 0;
}

}  // namespace BrimelFrame::ABFrame
