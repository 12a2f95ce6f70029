#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

// Stream operators. Each takes any source (an Observable, or anything with AsObservable(): a
// subject, a property, a read-only property) and returns an Observable, so they compose:
// Skip(Where(selection.IsSelection, IsFalse), 1). A source is held through its view, so an
// operator chain may outlive the source and then gives nothing. Per-subscription state (Skip's
// count, First's stop) belongs to each subscription, not to the returned Observable.

namespace cf {

namespace detail {

template <class T>
Observable<T> ToObservable(const Observable<T>& source) {
    return source;
}

template <class Source>
    requires requires(const Source& source) { source.AsObservable(); }
auto ToObservable(const Source& source) {
    return source.AsObservable();
}

template <class Source>
using SourceValue = typename decltype(ToObservable(std::declval<const Source&>()))::ValueType;

// One First subscription: whether it has delivered, and the upstream handle it stops then.
struct FirstLink {
    bool done = false;
    Disposable upstream;
};

}  // namespace detail

template <class Source>
concept ObservableSource = requires(const Source& source) { detail::ToObservable(source); };

// Passes on the values for which `predicate` holds.
template <ObservableSource Source, class Predicate>
    requires std::predicate<const Predicate&, const detail::SourceValue<Source>&>
Observable<detail::SourceValue<Source>> Where(const Source& source, Predicate predicate) {
    using T = detail::SourceValue<Source>;
    return Observable<T>([upstream = detail::ToObservable(source),
                          predicate = std::move(predicate)](typename Observable<T>::Observer onNext) {
        return upstream.Subscribe([predicate, onNext = std::move(onNext)](const T& value) {
            if (predicate(value)) onNext(value);
        });
    });
}

// Passes on selector(value) for every value.
template <ObservableSource Source, class Selector>
    requires std::invocable<const Selector&, const detail::SourceValue<Source>&>
auto Select(const Source& source, Selector selector) {
    using T = detail::SourceValue<Source>;
    using U = std::decay_t<std::invoke_result_t<const Selector&, const T&>>;
    return Observable<U>([upstream = detail::ToObservable(source),
                          selector = std::move(selector)](typename Observable<U>::Observer onNext) {
        return upstream.Subscribe([selector, onNext = std::move(onNext)](const T& value) { onNext(selector(value)); });
    });
}

// Drops the first `count` values each subscription receives (for a property, the value replayed
// on subscription is the first).
template <ObservableSource Source>
Observable<detail::SourceValue<Source>> Skip(const Source& source, std::size_t count) {
    using T = detail::SourceValue<Source>;
    return Observable<T>([upstream = detail::ToObservable(source), count](typename Observable<T>::Observer onNext) {
        return upstream.Subscribe([remaining = count, onNext = std::move(onNext)](const T& value) mutable {
            if (remaining > 0) {
                --remaining;
                return;
            }
            onNext(value);
        });
    });
}

// Delivers the first value, then stops its upstream subscription by itself; the handle it returns
// is then a no-op. On a property that is the current value, delivered during Subscribe, after
// which nothing is left subscribed. A value sent from inside the callback is not delivered.
template <ObservableSource Source>
Observable<detail::SourceValue<Source>> First(const Source& source) {
    using T = detail::SourceValue<Source>;
    return Observable<T>([upstream = detail::ToObservable(source)](typename Observable<T>::Observer onNext) {
        auto link = std::make_shared<detail::FirstLink>();
        Disposable subscription = upstream.Subscribe([link, onNext = std::move(onNext)](const T& value) {
            if (link->done) return;
            link->done = true;
            link->upstream.Dispose();
            onNext(value);
        });
        // Delivered while subscribing (`subscription` is dropped on return), or refused.
        if (link->done || subscription.IsDisposed()) return Disposable{};
        link->upstream = std::move(subscription);
        return Disposable([link] {
            link->done = true;
            link->upstream.Dispose();
        });
    });
}

// The first value for which `predicate` holds.
template <ObservableSource Source, class Predicate>
    requires std::predicate<const Predicate&, const detail::SourceValue<Source>&>
Observable<detail::SourceValue<Source>> First(const Source& source, Predicate predicate) {
    return First(Where(source, std::move(predicate)));
}

// The values of all sources, each as it comes. Subscribes to the sources in the given order, so
// replayed values arrive in that order; one handle stops all.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](typename Observable<T>::Observer onNext) {
        // One callback object for all sources, so state it captures is shared, not copied.
        auto shared = std::make_shared<typename Observable<T>::Observer>(std::move(onNext));
        auto subscriptions = std::make_shared<CompositeDisposable>();
        for (const auto& source : sources) {
            subscriptions->Add(source.Subscribe([shared](const T& value) { (*shared)(value); }));
        }
        return Disposable([subscriptions] { subscriptions->Dispose(); });
    });
}

template <ObservableSource Head, ObservableSource... Tail>
    requires(std::same_as<detail::SourceValue<Head>, detail::SourceValue<Tail>> && ...)
Observable<detail::SourceValue<Head>> Merge(const Head& head, const Tail&... tail) {
    return Merge(std::vector<Observable<detail::SourceValue<Head>>>{detail::ToObservable(head),
                                                                    detail::ToObservable(tail)...});
}

// The same stream with the values dropped, for merging events of different types.
template <ObservableSource Source>
Observable<Unit> AsUnitObservable(const Source& source) {
    return Select(source, [](const detail::SourceValue<Source>&) { return Unit{}; });
}

}  // namespace cf
