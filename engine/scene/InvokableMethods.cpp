/*
 * Resolves a method name to a callable for one behaviour through a single process-wide table. Add
 * fills the table and Find chooses the registration; Has and Call both rely on Find, so they agree
 * on which names exist.
 */
#include "engine/scene/InvokableMethods.h"

#include "engine/scene/Behaviour.h"

namespace engine {

std::map<std::string, std::vector<InvokableMethods::Registration>, std::less<>>& InvokableMethods::Methods() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::map<std::string, std::vector<Registration>, std::less<>> table;
  return table;
}

void InvokableMethods::Add(Registration registration, std::string name) {
  auto& registrations = Methods()[std::move(name)];
  for (auto& existing : registrations) {
    if (existing.type == registration.type) {
      existing = std::move(registration);
      return;
    }
  }
  registrations.push_back(std::move(registration));
}

const InvokableMethods::Registration* InvokableMethods::Find(const Behaviour& target, std::string_view name) {
  auto found = Methods().find(name);
  if (found == Methods().end()) return nullptr;
  const std::type_index own(typeid(target));
  for (const auto& registration : found->second) {
    if (registration.type == own) return &registration;
  }
  // Registration order decides: if A and then B, derived from A, are registered, a C derived from
  // B gets A's method.
  for (const auto& registration : found->second) {
    if (registration.accepts(target)) return &registration;
  }
  return nullptr;
}

bool InvokableMethods::Call(Behaviour& target, std::string_view name) {
  const Registration* registration = Find(target, name);
  if (!registration) return false;
  // A copy: the method may register more and move the table's entries.
  const auto call = registration->call;
  call(target);
  return true;
}

bool InvokableMethods::Has(const Behaviour& target, std::string_view name) { return Find(target, name) != nullptr; }

}  // namespace engine
