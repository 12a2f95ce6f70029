#pragma once

#include "engine/reactive/Observable.h"

namespace cf {

// A pooled component. It announces by itself that it wants to go back by sending itself on
// OnPutBackAsObservable(), once per pull; the pool does not check that.
template <class T>
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual Observable<T*> OnPutBackAsObservable() const = 0;
    virtual void PutBack() = 0;
};

template <class T>
class IPeerPool {
public:
    virtual ~IPeerPool() = default;
    virtual T& Pull() = 0;
};

template <class TKey, class T>
class IKeyPool {
public:
    virtual ~IKeyPool() = default;
    virtual T& Pull(const TKey& key) = 0;
};

}  // namespace cf
