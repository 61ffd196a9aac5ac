#pragma once
// An observable value: setting a different value stores it and then tells the listeners. Floating
// values compare as the managed runtime compares them (NaN equals NaN, -0 equals +0); shared
// references are equal when both are null, else by the pointee's == where it has one, else by
// identity.

#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "support/lang/Delegate.h"
#include "support/lang/Event.h"
#include "support/lang/ToText.h"
#include "support/lang/TypeName.h"

namespace BrimelFrame {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
bool BindableEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (IsSharedPtr<T>::value) {
    if (!a || !b) return !a && !b;
    if constexpr (std::equality_comparable<typename T::element_type>) {
      return *a == *b;
    } else {
      return a == b;
    }
  } else {
    static_assert(std::equality_comparable<T>, "a bindable value needs ==");
    return a == b;
  }
}

}  // namespace detail

template <class T>
class BindableProperty {
 public:
  using Callback = support::lang::Delegate<void(T)>;

  // Stores the value without telling anyone.
  explicit BindableProperty(T value = T{}) : mValue(std::move(value)) {}

  const T& Value() const { return mValue; }
  void Value(T value) {
    if (detail::BindableEquals(mValue, value)) return;
    mValue = std::move(value);
    OnValueChanged.Invoke(mValue);
  }

  operator T() const { return mValue; }  // NOLINT: implicit, as the managed property converts

  void AddValueChangeEvt(Callback changeevt) { OnValueChanged.Add(std::move(changeevt)); }
  void RemoveValueChangeEvt(const Callback& changeevt) { OnValueChanged.Remove(changeevt); }
  void ClearValueChangeEvt() { OnValueChanged.Clear(); }

  // The value's text; a null reference writes the property's own type name.
  std::string ToString() const {
    if constexpr (detail::IsSharedPtr<T>::value || std::is_pointer_v<T>) {
      if (mValue == nullptr) return std::string(support::lang::TypeName<BindableProperty>());
    }
    return support::lang::ToText(mValue);
  }

  support::lang::Event<void(T)> OnValueChanged;

 private:
  T mValue;
};

}  // namespace BrimelFrame
