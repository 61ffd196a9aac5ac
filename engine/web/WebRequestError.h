#pragma once
// Raised by the awaits of failed web requests: the request's error text, result and status code.

#include <string>

#include "engine/web/WebRequestResult.h"
#include "support/lang/Exceptions.h"

namespace engine {

class WebRequestError : public support::lang::Exception {
 public:
  WebRequestError(const std::string& text, WebRequestResult result, long responseCode)
      : support::lang::Exception(text), result_(result), responseCode_(responseCode) {}

  WebRequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }

 private:
  WebRequestResult result_ = WebRequestResult::ConnectionError;
  long responseCode_ = 0;
};

}  // namespace engine
