#pragma once

#include <exception>
#include <string_view>

namespace cf::detail {

// Logs an exception that escaped a callback or routine of the frame loop as
// "<what happened>: <exception text>", so one faulty callback is reported instead of ending
// the run. `whatHappened` names the culprit, e.g. "A timer callback threw".
void LogFailure(std::string_view whatHappened, std::exception_ptr failure);

}  // namespace cf::detail
