/*
 * Logs a captured exception by rethrowing it, since an exception_ptr gives no direct access to the
 * text.
 */
#include "engine/loop/LoopFailure.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace cf::detail {

void LogFailure(std::string_view whatHappened, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& ex) {
        Log::Errorf("{}: {}", whatHappened, ex.what());
    } catch (...) {
        // Reached by thrown values outside std::exception, such as `throw 42`.
        Log::Errorf("{}: unknown exception", whatHappened);
    }
}

}  // namespace cf::detail
