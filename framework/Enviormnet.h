#pragma once
// The run environment a manager publishes when it is the environment controller.

#include <cstdint>
#include <string>

namespace BrimelFrame {

enum class Enviormnet : int32_t { Developing = 0, Test = 1, Product = 2 };

// "Developing", "Test" or "Product"; the integer for a value outside the enumeration.
std::string EnviormnetName(Enviormnet value);

}  // namespace BrimelFrame
