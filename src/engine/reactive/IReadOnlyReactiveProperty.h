#pragma once

#include <functional>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"

namespace cf {

// A value others may read and watch but not set. A new subscriber receives the current value at
// once, then every change. Implemented by ReactiveProperty and by anything that wraps one (a
// stored setting, for example). A reference to it is valid as long as the object behind it.
template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    virtual Disposable Subscribe(std::function<void(const T&)> onNext) const = 0;
    // A copyable view that may outlive the property; it gives nothing once the property is gone.
    virtual Observable<T> AsObservable() const = 0;

protected:
    IReadOnlyReactiveProperty() = default;
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = default;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = default;
};

}  // namespace cf
