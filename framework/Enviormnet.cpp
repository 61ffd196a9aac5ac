/*
 * Turns an environment value into text; a value cast from 7 matches no case and gives "7".
 */
#include "framework/Enviormnet.h"

namespace BrimelFrame {

std::string EnviormnetName(Enviormnet value) {
  switch (value) {
    case Enviormnet::Developing:
      return "Developing";
    case Enviormnet::Test:
      return "Test";
    case Enviormnet::Product:
      return "Product";
  }
  return std::to_string(static_cast<int32_t>(value));
}

}  // namespace BrimelFrame
