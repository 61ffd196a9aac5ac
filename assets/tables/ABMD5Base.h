#pragma once
// One MD5 table entry (BrimelFrame.ABFrame.ABMD5Base): a bundle file, its MD5 and its size. A null
// text stays none, apart from the empty text.

#include <optional>
#include <string>

namespace assets::tables {

struct ABMD5Base {
  std::optional<std::string> Name;
  std::optional<std::string> Md5;
  float Size = 0;

  bool operator==(const ABMD5Base&) const = default;
};

}  // namespace assets::tables
