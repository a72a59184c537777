// The point of the nearest forms of the node and element selections ("near", "nearx",
// "snearz" ...): items 3 to 5 of the statement.
#pragma once

#include <array>
#include <string>

namespace rv::selection {

// A coordinate the point does not give; the nearest searches measure no distance along it.
inline constexpr double kAbsentCoordinate = -123456789;

// All three items for a word ending in "near", only the x, y or z item for a word ending in
// "nearx", "neary" or "nearz"; every other coordinate absent. Items are read as reals of
// line i (an error stops the run).
std::array<double, 3> nearest_point(int i, const std::string& word);

}  // namespace rv::selection
