#pragma once
// Process-wide trust settings of every web request and the background client. The standard store
// (the system's roots) always applies; an extra CA file adds roots, so tests can trust the
// throw-away CA they make. Nothing here turns verification off.

#include <string>

namespace engine {

class WebTrust {
 public:
  WebTrust() = delete;

  // A PEM file of extra trusted roots; empty removes it. Read when a connection is made.
  static void SetExtraCaFile(const std::string& path);
  static std::string ExtraCaFile();
};

}  // namespace engine
