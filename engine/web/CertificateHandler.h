#pragma once
// An extra check of a server's certificates. It runs only after the standard verification (chain to
// a trusted root, validity dates, host name) accepted the peer, so it can refuse a peer but never
// let through one the standard check refused.
//
// The chain holds the DER bytes of each certificate, the server's own first. A handler attached to
// a background-client request runs on that worker's thread.

#include <cstdint>
#include <vector>

namespace engine {

using CertificateChain = std::vector<std::vector<uint8_t>>;

class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;
  // False refuses the connection.
  virtual bool ValidateCertificate(const CertificateChain& chain) = 0;
};

}  // namespace engine
