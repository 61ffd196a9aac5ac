#pragma once
// How a web request ended.

namespace engine {

enum class WebRequestResult {
  InProgress,           // not sent yet or still running
  Success,              // a reply arrived with a status below 400 (or the file was read)
  ConnectionError,      // no usable reply: refused, reset, timed out, refused certificate, missing file
  ProtocolError,        // the server answered with an HTTP error status (400 and above)
  DataProcessingError,  // the reply arrived but could not be kept (the download file could not be written)
};

}  // namespace engine
