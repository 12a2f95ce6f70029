/*
 * Gives an advert outcome its enumerator's name, or "Unknown" for a number outside the enum.
 */
#include "publisher/zl/ADResult.h"

namespace cf::Zl {

const char* ToString(ADResult result) {
    switch (result) {
        case ADResult::NotReady: return "NotReady";
        case ADResult::Success: return "Success";
        case ADResult::Failed: return "Failed";
    }
    return "Unknown";
}

}  // namespace cf::Zl
