/*
 * Pairs a list of parameter kinds with a factory, so a caller can choose a constructor by its
 * kinds and then build through it.
 */
#pragma once
// A public constructor of a hot-update class.

#include <functional>
#include <span>
#include <vector>

#include "runtime/hotrt/HotValue.h"

namespace runtime::hotrt {

class HotConstructor {
 public:
  // Receives arguments that fit the parameters.
  using Factory = std::function<HotObjectPtr(std::span<const HotValue> arguments)>;

  HotConstructor(std::vector<HotValueKind> parameters, Factory factory)
      : parameters_(std::move(parameters)), factory_(std::move(factory)) {}

  const std::vector<HotValueKind>& Parameters() const { return parameters_; }
  bool Fits(std::span<const HotValue> arguments) const { return FitAll(arguments, parameters_); }
  // Goes straight to the factory without testing, so Fits must have accepted these arguments
  // first.
  HotObjectPtr Create(std::span<const HotValue> arguments) const { return factory_(arguments); }

 private:
  std::vector<HotValueKind> parameters_;
  Factory factory_;
};

}  // namespace runtime::hotrt
