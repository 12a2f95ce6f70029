#pragma once

#include <vector>

namespace cf {

// Collects the values a subscription receives, in order.
template <class T>
struct Recorder {
    std::vector<T> values;
    auto Push() {
        return [this](const T& value) { values.push_back(value); };
    }
};

}  // namespace cf
