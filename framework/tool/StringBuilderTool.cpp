/*
 * Holds the shared builder pool and the list that Update drains into it, both created on first
 * call.
 */
#include "framework/tool/StringBuilderTool.h"

namespace BrimelFrame::Tool {

ABFrame::ClassObjectPool<MyStringBuilder>& StringBuilderTool::builderPool() {
  static ABFrame::ClassObjectPool<MyStringBuilder> pool(5);
  return pool;
}

std::vector<std::shared_ptr<MyStringBuilder>>& StringBuilderTool::m_usingBuilderList() {
  static std::vector<std::shared_ptr<MyStringBuilder>> list;
  return list;
}

void StringBuilderTool::Update() {
  auto& list = m_usingBuilderList();
  for (auto& builder : list) builderPool().Recycle(std::move(builder));
  // Drops the moved-from entries, so the next Update does not recycle them again.
  list.clear();
}

}  // namespace BrimelFrame::Tool
