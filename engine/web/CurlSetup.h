#pragma once
// What every libcurl handle of the engine shares: one global initialisation, the options that
// always apply (protocols, redirects, no proxy for loopback, a connect time-out and the speed floor,
// so that a stalled or trickling server ends in a failure the caller can retry), and the error texts.

#include <curl/curl.h>

#include <string>

#include "engine/web/SpeedFloor.h"
#include "engine/web/WebUrl.h"

namespace engine::detail {

inline constexpr long kConnectTimeoutSeconds = 15;

// Thread-safe; the first call initialises libcurl for the process.
void EnsureCurl();

// The floor belongs to the transfer and must outlive it.
void ApplyCommonOptions(CURL* easy, const std::string& url, SpeedFloor& floor);

// "<reason>: <libcurl's detail> (<location>)"; the detail never repeats the address.
std::string FailureText(CURLcode code, const char* detail, const WebUrl& url);
// "HTTP/1.1 404 Not Found (<location>)".
std::string StatusText(const std::string& statusLine, long code, const WebUrl& url);

}  // namespace engine::detail
