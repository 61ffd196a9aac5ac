#pragma once
// The start-up tip page's texts, Chinese and English. They are fixed in the app rather than in a
// language table, because the page shows before (or without) the downloaded tables.

#include <optional>
#include <string_view>

#include "startup/TipType.h"

namespace BrimelFrame::Startup {

struct TipLabel {
  std::string_view chinese;
  std::string_view english;

  std::string_view In(bool useChinese) const { return useChinese ? chinese : english; }
};

struct TipTexts {
  TipLabel title;
  std::optional<TipLabel> content;  // none: the page keeps the content it has
};

inline constexpr TipLabel kConfirmLabel{"同意并继续", "Agree"};
inline constexpr TipLabel kCancelLabel{"不同意", "DisAgree"};
inline constexpr TipLabel kOfflineButtonLabel{"确认", "OK"};
inline constexpr TipLabel kListFailButtonLabel{"同意", "Ok"};

// The texts of a notice; none for a value outside the enumeration.
std::optional<TipTexts> TextsOf(TipType type);

}  // namespace BrimelFrame::Startup
