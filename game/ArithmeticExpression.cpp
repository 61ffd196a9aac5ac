/*
 * Evaluates a formula text with a muParser object made for that one call, so nothing carries over
 * between formulas, and turns evaluation errors into FormatError.
 */
#include "game/ArithmeticExpression.h"

#include <muParser.h>

#include <string>

#include "support/lang/Exceptions.h"

namespace Vostrelin {

double EvaluateArithmetic(std::string_view expression) {
  // The limit is inclusive: 4096 bytes pass, 4097 do not.
  if (expression.size() > kMaxArithmeticExpressionLength) {
    throw support::lang::FormatError("The expression is longer than " +
                                     std::to_string(kMaxArithmeticExpressionLength) + " characters.");
  }
  try {
    mu::Parser parser;
    parser.SetExpr(std::string(expression));
    return parser.Eval();
  } catch (const mu::Parser::exception_type& error) {
    // The evaluator's message quotes the formula; callers that log it escape it.
    throw support::lang::FormatError("The expression does not evaluate: " + error.GetMsg());
  }
}

}  // namespace Vostrelin
