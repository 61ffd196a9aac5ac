/*
 * Checks a server's certificate chain with OpenSSL. It parses the DER bytes, builds a store of
 * trusted roots, sets the expected host name if there is one and runs the verification. Any step
 * that fails on the way refuses the chain.
 */
#include "assets/BypassCertificate.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <memory>

#include "engine/web/WebTrust.h"

namespace Vostrelin::WebRequest {
namespace {

struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct StoreFree {
  void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
struct ContextFree {
  void operator()(X509_STORE_CTX* context) const { X509_STORE_CTX_free(context); }
};
// Frees the certificates in the stack along with the stack itself.
struct StackFree {
  void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};

std::unique_ptr<X509, CertificateFree> ParseDer(const std::vector<uint8_t>& der) {
  // d2i_X509 moves the pointer it is given, so it gets a copy. It returns null for bytes it cannot
  // parse.
  const unsigned char* cursor = der.data();
  return std::unique_ptr<X509, CertificateFree>(d2i_X509(nullptr, &cursor, static_cast<long>(der.size())));
}

}  // namespace

bool BypassCertificate::ValidateCertificate(const engine::CertificateChain& chain) {
  if (chain.empty()) return false;
  auto leaf = ParseDer(chain.front());
  if (!leaf) return false;
  std::unique_ptr<STACK_OF(X509), StackFree> intermediates(sk_X509_new_null());
  if (!intermediates) return false;
  for (size_t i = 1; i < chain.size(); ++i) {
    auto certificate = ParseDer(chain[i]);
    // The stack owns a certificate only after a successful push, so the smart pointer lets go
    // afterwards; a failed push returns 0 and the certificate is still freed here.
    if (!certificate || !sk_X509_push(intermediates.get(), certificate.get())) return false;
    certificate.release();
  }
  std::unique_ptr<X509_STORE, StoreFree> store(X509_STORE_new());
  if (!store || X509_STORE_set_default_paths(store.get()) != 1) return false;
  const std::string extraCa = engine::WebTrust::ExtraCaFile();
  // A configured CA file that cannot be loaded fails the check instead of being silently ignored.
  if (!extraCa.empty() && X509_STORE_load_file(store.get(), extraCa.c_str()) != 1) return false;
  // Declared last so that it is destroyed first: it refers to the store, leaf and intermediates
  // without owning them.
  std::unique_ptr<X509_STORE_CTX, ContextFree> context(X509_STORE_CTX_new());
  if (!context || X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), intermediates.get()) != 1) return false;
  if (!host_.empty()) {
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
    // An address is matched against the IP names, anything else against the DNS names.
    const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(parameters, host_.c_str()) == 1;
    if (!isAddress && X509_VERIFY_PARAM_set1_host(parameters, host_.c_str(), host_.size()) != 1) return false;
  }
  // Compared with 1 because errors can be negative, which would count as true.
  return X509_verify_cert(context.get()) == 1;
}

}  // namespace Vostrelin::WebRequest
