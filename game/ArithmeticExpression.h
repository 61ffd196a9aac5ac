#pragma once
// Arithmetic of game-data formulas (talent equations), evaluated by muparser: numbers, + - * / ^,
// parentheses and muparser's math functions; division is floating. Nothing in a formula can run
// code or reach a file.

#include <cstddef>
#include <string_view>

namespace Vostrelin {

// Formulas longer than this are refused: they come from downloaded tables.
inline constexpr std::size_t kMaxArithmeticExpressionLength = 4096;

// The value of the expression; raises support::lang::FormatError for a text that is too long or does
// not evaluate.
double EvaluateArithmetic(std::string_view expression);

}  // namespace Vostrelin
