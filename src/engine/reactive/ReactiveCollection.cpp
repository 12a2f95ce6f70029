/*
 * Logs the error for a RemoveAt that leaves the list unchanged and announces nothing.
 */
#include "engine/reactive/ReactiveCollection.h"

#include "engine/core/Log.h"

namespace cf::detail {

void ReportRemoveAtOutOfRange(std::size_t index, std::size_t count) {
    Log::Errorf("ReactiveCollection::RemoveAt: index {} is out of range (count {}); nothing removed", index, count);
}

}  // namespace cf::detail
