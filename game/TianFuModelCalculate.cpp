/*
 * Puts a level into a talent's equation text and evaluates the result as arithmetic.
 */
#include "game/TianFuModelCalculate.h"

#include <string>

#include "game/ArithmeticExpression.h"
#include "support/lang/Format.h"

namespace Vostrelin {

TianFuAddProperInfo TianFuModelCalculate::s_tianfuAddProperInfo;

float TianFuModelCalculate::CalculateTianFuEquation(std::string_view equation, int32_t level) {
  if (level == 0) return 0;
  // Text without a brace skips Format, so "5" gives 5 at any level but 0.
  const std::string text =
      equation.find('{') != std::string_view::npos ? support::lang::Format(equation, level) : std::string(equation);
  return static_cast<float>(EvaluateArithmetic(text));
}

}  // namespace Vostrelin
