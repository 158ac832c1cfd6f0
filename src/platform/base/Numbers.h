// Reals into integers and texts, and back, the same way in every locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Cuts toward zero, saturates, and takes NaN as 0.
int toInt(double value);
// The shortest decimal text that reads back as the value; whole numbers have no point.
std::string numberText(double value);
// 0 for a blank text, NaN for one that is no number.
double parseNumber(std::string_view text);
// The numbers of a blank-separated list, up to the first thing that is none.
std::vector<double> parseNumbers(std::string_view text);

}  // namespace platform
