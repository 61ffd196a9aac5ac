#pragma once
// The parts of a request address that its texts may show. Error texts carry the host and path so
// a failure can be traced, but never the query, which may hold tokens.

#include <string>

namespace engine {

class WebUrl {
 public:
  // An address libcurl cannot parse gives an empty scheme and the location "(bad address)".
  explicit WebUrl(const std::string& url);

  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }  // without brackets for IPv6
  bool isFile() const { return scheme_ == "file"; }
  bool valid() const { return !scheme_.empty(); }
  // host[:port]/path for network addresses, the path alone for files; never the query.
  const std::string& location() const { return location_; }

 private:
  std::string scheme_;
  std::string host_;
  std::string location_ = "(bad address)";
};

}  // namespace engine
