#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cf::EnemyCustomerExtensions {

// Parses a per-level chance list: numbers separated by "," (no other separator), "." as decimal
// point whatever the system's language, blanks around a number allowed. Element i is the chance
// on the level with stored index i. Any failure gives none for the whole list: no text, an empty
// element, an element that is not a finite number.
std::optional<std::vector<float>> SplitFloats(std::string_view text);

}  // namespace cf::EnemyCustomerExtensions
