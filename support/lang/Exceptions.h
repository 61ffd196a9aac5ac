#pragma once
// The managed runtime's exception kinds. Raising is part of the behaviour only where an operation is
// documented to raise; expected failures are logged and answered with null, false, zero or empty.

#include <stdexcept>
#include <string>

namespace support::lang {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyNotFoundError : public Exception {
 public:
  using Exception::Exception;
};

class DuplicateKeyError : public Exception {
 public:
  using Exception::Exception;
};

class FormatError : public Exception {
 public:
  using Exception::Exception;
};

class ArgumentError : public Exception {
 public:
  using Exception::Exception;
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

class InvalidOperationError : public Exception {
 public:
  using Exception::Exception;
};

// A number that does not fit the type it is parsed or converted into.
class OverflowError : public Exception {
 public:
  using Exception::Exception;
};

// Raised where code dereferences a missing or destroyed object that it does not check.
class NullReferenceError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace support::lang
