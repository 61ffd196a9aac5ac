#pragma once
// The text of a floating number: the integer part of the amount's magnitude in plain decimal
// digits, without grouping. Any float fits (3e9 gives "3000000000", the largest float all its 39
// digits); NaN shows as 0 and an infinite amount as the largest float.

#include <string>

namespace Vostrelin {

std::string IntegerPartText(float amount);
// The amount rounded up to an integer, with its sign, in plain digits (NaN 0, infinities the
// largest float).
std::string CeilingText(float amount);

}  // namespace Vostrelin
