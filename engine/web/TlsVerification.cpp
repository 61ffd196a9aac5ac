/*
 * Hooks the engine's own certificate checks into libcurl's OpenSSL connections. Apply registers
 * PrepareContext, which libcurl calls while setting up a TLS connection; that adds the extra
 * roots, sets the expected host and installs VerifyThenAskHandler for the handshake. The
 * TlsVerification object is passed through as a raw pointer, so host and handler are read from it
 * during the transfer. The extra root path is process-wide and guarded by a mutex.
 */
#include "engine/web/TlsVerification.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <mutex>

#include "engine/web/WebTrust.h"

namespace engine {
namespace {

std::mutex trustMutex;
// Empty means no extra roots.
std::string extraCaFile;

}  // namespace

void WebTrust::SetExtraCaFile(const std::string& path) {
  std::lock_guard lock(trustMutex);
  extraCaFile = path;
}

std::string WebTrust::ExtraCaFile() {
  std::lock_guard lock(trustMutex);
  return extraCaFile;
}

namespace detail {
namespace {

void AddExtraRoots(X509_STORE* store) {
  // Works on a copy, so the lock is not held while the file is read. The path is looked up for
  // each new context, so a change applies to later connections.
  const std::string path = WebTrust::ExtraCaFile();
  if (path.empty() || !store) return;
  FILE* file = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened adds no roots; verification goes on with those already in the
  // store.
  if (!file) return;
  while (X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, certificate);  // a root already present is no failure worth stopping for
    // The store takes its own reference, so ours is released whether or not the add succeeded.
    X509_free(certificate);
  }
  std::fclose(file);
  ERR_clear_error();  // the end of the file reads as an error
}

bool IsIpAddress(const std::string& host) {
  unsigned char buffer[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// Copies the chain that verification built, the server's certificate first, into plain DER bytes
// that do not depend on OpenSSL's objects.
CertificateChain ChainOf(X509_STORE_CTX* context) {
  CertificateChain chain;
  STACK_OF(X509)* verified = X509_STORE_CTX_get0_chain(context);
  for (int i = 0; verified && i < sk_X509_num(verified); ++i) {
    X509* certificate = sk_X509_value(verified, i);
    const int length = i2d_X509(certificate, nullptr);
    if (length <= 0) continue;
    std::vector<uint8_t> der(static_cast<size_t>(length));
    // i2d_X509 moves the pointer it is given past the written bytes, hence the separate variable.
    unsigned char* out = der.data();
    i2d_X509(certificate, &out);
    chain.push_back(std::move(der));
  }
  return chain;
}

// Wraps the standard verification: the handler is asked only about a chain it accepted.
int VerifyThenAskHandler(X509_STORE_CTX* context, void* argument) {
  // The installed callback replaces OpenSSL's own verification, so the standard check happens only
  // because of this call.
  const int standard = X509_verify_cert(context);
  if (standard != 1) return standard;
  auto* verification = static_cast<TlsVerification*>(argument);
  if (!verification || !verification->handler()) return 1;
  bool accepted = false;
  // An exception must not travel through the C code of OpenSSL and libcurl that called this
  // function.
  try {
    accepted = verification->handler()->ValidateCertificate(ChainOf(context));
  } catch (...) {
    accepted = false;  // a failing check refuses
  }
  if (accepted) return 1;
  // Records why the handshake failed; the standard check has left the error at "ok".
  X509_STORE_CTX_set_error(context, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

CURLcode PrepareContext(CURL*, void* sslContext, void* argument) {
  auto* context = static_cast<SSL_CTX*>(sslContext);
  auto* verification = static_cast<TlsVerification*>(argument);
  AddExtraRoots(SSL_CTX_get_cert_store(context));
  X509_VERIFY_PARAM* parameters = SSL_CTX_get0_param(context);
  const std::string& host = verification->host();
  // An address is matched against a certificate's IP entries and a name against its DNS names, so
  // each needs its own setter.
  if (IsIpAddress(host)) {
    X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str());
  } else {
    X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
  }
  SSL_CTX_set_cert_verify_callback(context, VerifyThenAskHandler, verification);
  return CURLE_OK;
}

}  // namespace

void TlsVerification::Apply(CURL* easy) {
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, PrepareContext);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
  // A shared or cached store would keep roots from earlier settings; a resumed session or a reused
  // connection would skip the handler.
  curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
  // The handler is asked only during a handshake, so a request with one needs a new connection.
  // Forbidding reuse also keeps that connection from serving later requests.
  if (handler_) {
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }
}

}  // namespace detail
}  // namespace engine
