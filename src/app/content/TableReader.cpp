/*
 * Looks up the object's keys one by one in the caller's list and reports each stranger at its own
 * pointer.
 */
#include "app/content/TableReader.h"

#include <algorithm>

namespace cf {

void TableReader::CheckKnown(const nlohmann::json& object, const JsonPointer& at,
                             std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Problem(at / key, "is not a known field");
}

}  // namespace cf
