/*
 * Logs the warning shared by Observable and SubscriberList when they refuse an empty callback.
 */
#include "engine/reactive/SubscriberList.h"

#include "engine/core/Log.h"

namespace cf::detail {

void WarnEmptyCallback(const char* where) {
    Log::Warningf("{}: ignored a subscription with an empty callback", where);
}

}  // namespace cf::detail
