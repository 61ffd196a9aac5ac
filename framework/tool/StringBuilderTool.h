#pragma once
// Hands out text builders from a pool of five made on first use. A builder handed out belongs to the
// caller, who usually keeps it; nothing lists handed-out builders, so Update gives none back.

#include <memory>
#include <vector>

#include "framework/abframe/ClassObjectPool.h"
#include "framework/tool/MyStringBuilder.h"

namespace BrimelFrame::Tool {

class StringBuilderTool {
 public:
  // With texts, the builder's content is replaced by them; without, it is left as it was.
  template <class... Texts>
  static std::shared_ptr<MyStringBuilder> GetStringBuilder(const Texts&... appendStr) {
    std::shared_ptr<MyStringBuilder> builder = builderPool().Spwan(true);
    if constexpr (sizeof...(Texts) > 0) builder->SetStrs(appendStr...);
    return builder;
  }

  // Gives every listed builder back to the pool and empties the list.
  static void Update();

  static ABFrame::ClassObjectPool<MyStringBuilder>& builderPool();
  static std::vector<std::shared_ptr<MyStringBuilder>>& m_usingBuilderList();
};

}  // namespace BrimelFrame::Tool
