#pragma once

#include "publisher/zl/ADResult.h"

namespace cf {

// How the simulated provider behaves; the defaults make every advert a success.
struct SimulatedAdSettings {
    bool Ready = true;                             // false: no advert is ever ready
    Zl::ADResult Outcome = Zl::ADResult::Success;  // what an advert reports when its time is up
    double Seconds = 3.0;                          // real seconds an advert stays open
};

}  // namespace cf
