#pragma once

#include <optional>
#include <string>

namespace cf {

// A font file and the face inside it (.ttc files hold several).
struct FontFace {
    std::string Path;
    int Index = 0;
    std::string Family;
};

// Finds system fonts through fontconfig.
namespace FontLocator {

// A face that covers simplified Chinese as well as Latin: "WenQuanYi Micro Hei" when
// installed, else any face fontconfig says covers "zh-cn", else any sans face (with a
// warning that Chinese will show as boxes). Nullopt, with an error, when there is no font.
std::optional<FontFace> FindCjkFont();

}  // namespace FontLocator

}  // namespace cf
