#pragma once

#include <string>

namespace cf {

// One language table as read from the content: its file name (what validation messages name,
// e.g. "en.xml") and its whole text.
struct LanguageTextAsset {
    std::string Name;
    std::string Text;
};

}  // namespace cf
