#pragma once
// The servers the endpoint table builds its addresses on, one set per region. The build chooses
// them; the values here are the sample's (reserved ".example" names that reach nothing), and tests
// install loopback servers. Bases end with "/"; the analytics receivers and the two overseas
// servers of fixed ports do not.

#include <string>

struct ServerHosts {
  std::string HW_SERVER_HEAD = "https://game.dedo38.example/";      // overseas game and payment servers
  std::string GN_SERVER_HEAD = "https://game.tarvex.example/";      // domestic game and payment servers
  std::string HW_SUBSCIBEURL = "https://event.dedo38.example/";     // overseas event service
  std::string GN_SUBSCIBEURL = "https://event.tarvex.example/";     // domestic event service
  std::string HW_AnalyticsURL = "https://analytics.dedo38.example";  // overseas analytics receiver
  std::string GN_AnalyticsURL = "https://analytics.tarvex.example";  // domestic analytics receiver
  // The overseas version-information server answers in plain HTTP only; the peer offers no HTTPS.
  std::string HW_VERSION_SERVER = "http://version.dedo38.example:10104";
  std::string HW_WHITE_SERVER = "https://white.dedo38.example:10115";

  bool operator==(const ServerHosts&) const = default;
};
