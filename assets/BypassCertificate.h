#pragma once
// The certificate handler the host attaches to its web requests. Despite its name (kept for the
// hot-update code that refers to it) it bypasses nothing: it accepts exactly what the standard
// verification accepts, a chain to a trusted root (the system's roots and the extra CA file of
// engine::WebTrust), within its validity dates, and the host name when one was given. The game
// server client nests it under its own name.

#include <string>

#include "engine/web/CertificateHandler.h"

namespace Vostrelin::WebRequest {

class BypassCertificate : public engine::CertificateHandler {
 public:
  BypassCertificate() = default;
  explicit BypassCertificate(std::string host) : host_(std::move(host)) {}

  // The server's certificate first, then the intermediates, each as DER bytes.
  bool ValidateCertificate(const engine::CertificateChain& chain) override;

 private:
  std::string host_;
};

}  // namespace Vostrelin::WebRequest
