#pragma once
// A hot-update class: its full name ("HotFix_Vostre.UI_Hot.LoadingPanel"), its public constructors
// and its public methods. Method names are unique within a class (no overloads), so a method is
// found by its exact name alone.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/hotrt/HotConstructor.h"
#include "runtime/hotrt/HotMethod.h"

namespace runtime::hotrt {

class HotType {
 public:
  explicit HotType(std::string fullName) : fullName_(std::move(fullName)) {}

  const std::string& FullName() const { return fullName_; }
  const std::vector<HotConstructor>& Constructors() const { return constructors_; }
  const std::vector<HotMethod>& Methods() const { return methods_; }

  // Raise support::lang::DuplicateKeyError for a second constructor of the same parameter kinds
  // or a second method of the same name.
  void AddConstructor(HotConstructor constructor);
  void AddMethod(HotMethod method);

  // Exact, case-sensitive name; null when missing.
  const HotMethod* GetMethod(std::string_view name) const;
  // The first constructor, in registration order, that the arguments fit; null when none does.
  const HotConstructor* FindConstructor(std::span<const HotValue> arguments) const;
  // Raises support::lang::ArgumentError when no constructor fits.
  HotObjectPtr CreateInstance(std::span<const HotValue> arguments) const;

 private:
  std::string fullName_;
  std::vector<HotConstructor> constructors_;
  std::vector<HotMethod> methods_;
};

}  // namespace runtime::hotrt
