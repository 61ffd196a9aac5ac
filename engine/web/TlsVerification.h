#pragma once
// The certificate checks of one libcurl handle: libcurl's own peer and host verification, the
// extra roots of WebTrust, the host name also checked inside the chain verification, and the
// request's handler run after the standard verification accepted the chain.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/web/CertificateHandler.h"

namespace engine::detail {

class TlsVerification {
 public:
  TlsVerification(std::string host, std::shared_ptr<CertificateHandler> handler)
      : host_(std::move(host)), handler_(std::move(handler)) {}
  TlsVerification(const TlsVerification&) = delete;
  TlsVerification& operator=(const TlsVerification&) = delete;

  // Sets the options on the handle; this object must outlive the handle's transfer.
  void Apply(CURL* easy);

  const std::string& host() const { return host_; }
  CertificateHandler* handler() const { return handler_.get(); }

 private:
  std::string host_;
  std::shared_ptr<CertificateHandler> handler_;
};

}  // namespace engine::detail
