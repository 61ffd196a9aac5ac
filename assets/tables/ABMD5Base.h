#pragma once
// One MD5 table entry (BrimelFrame.ABFrame.ABMD5Base): a bundle file, its MD5 and its size.

#include <string>

namespace assets::tables {

struct ABMD5Base {
  std::string Name;
  std::string Md5;
  float Size = 0;

  bool operator==(const ABMD5Base&) const = default;
};

}  // namespace assets::tables
